local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('けれど、窓から町を見下ろすその部屋に、あ\nの人の姿はなかった。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
