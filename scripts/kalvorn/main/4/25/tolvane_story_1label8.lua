local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_guard_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('警備員');","MES('こ、この……！');","KWA();","NAM('$OWNER');","NAR('もう一人の警備員が警棒を抜いて、カルヴォ\nルンさんに飛びかかる。');","KWA();","EEN('label9');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
