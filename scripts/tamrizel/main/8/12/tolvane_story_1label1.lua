local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f9c_lg_r.png","chara/qk_01ea_lg_l.png","chara/qk_01_f7_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの目が、少しも笑ってい\nない)');","KWA();","NAM('タムリゼル');","MES('許されぬことは、承知の上です。');","KWA();","NAM('カルヴォルン');","MES('ならば、覚悟もできておろうな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください、カルヴォルンさん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめ、間に合わない)');","KWA();","EEN('label2');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
