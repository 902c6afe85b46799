local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03ab_sup.png","chara/qk_03_f10a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('恐る恐る扉を開けた途端、中から鎧姿の男の\n人が転がり出てきた。');","KWA();","NAM('？？？');","MES('おっと……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃあっ！');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
