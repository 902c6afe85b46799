local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('おかえりなさいませ。待っておりました。');","KWA();","NAM('タムリゼル');","MES('$LASTNAME殿。今宵、皆で大事な話をいたしま\nす。あなたにも、加わっていただきたい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今朝、カルヴォルンさんが言っていた……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、いつになく真剣な顔をし\nてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(町のことと、関係があるの……？)');","KWA();","IFA('1','1','1');","IFN('無理はしないでと言う','何の話か聞く','一緒に行く');","IFT('label7','label9','label11');","IFS();","EEN('NULL');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
