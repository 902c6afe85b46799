local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_d_top_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('社長');","MES('……君は、いったい何者なんだね。');","KWA();","NAM('$OWNER');","NAR('社長はハンカチを握りしめたまま、タムリゼ\nルさんを見つめた。');","KWA();","NAM('社長');","MES('会長の代理とはいえ、ずいぶんはっきり物を\n言う。');","KWA();","EEN('label3');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
