local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんの声が、遠くから聞こえる。');","KWA();","NAM('$OWNER');","NAR('私はそのまま、とろとろと眠りに落ちていっ\nた。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
