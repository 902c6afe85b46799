local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s049_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('つないだ手を離さないまま、オルラヴィンさ\nんは扉の向こうをまっすぐに見すえた。');","KWA();","NAM('$OWNER');","NAR('まるで、戦に踏み込む前のような顔だった。');","KWA();","EEN('label2');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
