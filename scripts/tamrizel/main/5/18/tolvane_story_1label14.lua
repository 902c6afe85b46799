local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その夜、家の明かりは、遅くまで消えなかっ\nた。');","KWA();","NAM('$OWNER');","NAR('笑い声の響く部屋に、開けた窓から雨上がり\nの夜風が吹きこんでくる。');","KWA();","EEN('NULL');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
