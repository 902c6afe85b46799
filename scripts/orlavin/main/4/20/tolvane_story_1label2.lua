local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('私は部屋の灯りを消して、オルラヴィンさん\nの隣に横になった。');","KWA();","NAM('$OWNER');","NAR('窓から差し込む月明かりが、暗い部屋をうっ\nすらと青く照らしている。');","KWA();","EEN('label3');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
