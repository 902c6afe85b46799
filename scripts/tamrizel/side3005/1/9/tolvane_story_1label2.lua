local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿。また、このような刻限に。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わっ……お、起きてたんですか。');","KWA();","NAM('タムリゼル');","MES('夜更かしは体に障ると、申したはずです。何\nをしておられるのです。');","KWA();","NAM('タムリゼル');","MES('隠し事は、あなたには似合いません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当のことは、まだ言えない。せめて明日\nまで)');","KWA();","IFA('1','1','1');","IFN('明日のお弁当の仕込みです','眠れなくて、ミルクを','会社に持っていくお菓子です');","IFT('label3','label6','label8');","IFS();","EEN('NULL');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
