local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ううん、早かったね。じゃあ、行こうか。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんに促されるまま、私は居間\nを抜け――、');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
