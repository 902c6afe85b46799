local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f4c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿。家の中へ、お戻りなさい。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、芝の上に静かに膝をつい\nた。');","KWA();","NAM('$OWNER');","NAR('その手には、サイレンの夜に預けられ、翌朝\nお返しした刀の、短いほうが握られている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、何を……！');","KWA();","EEN('label8');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
