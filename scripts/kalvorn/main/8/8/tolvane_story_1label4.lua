local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('――そして、明かりが消えた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
