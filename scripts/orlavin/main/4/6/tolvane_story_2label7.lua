local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":["sound/qk_03_04_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('そうなんだ。四百年たっても、人は同じこと\nをするんだね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは私を抱いたまま、嬉しそ\nうに小さく笑った。');","KWA();","STO('0');","EEN('label8');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
