local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('急いで朝ごはんの片づけを済ませると、私は\n鞄を手に玄関へ向かった。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
