local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('お邪魔するね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、ベッドに座る私の隣に\n静かに腰を下ろした。');","KWA();","NAM('オルラヴィン');","MES('……ここなら、誰にも聞こえないよ。');","KWA();","EEN('label12');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
