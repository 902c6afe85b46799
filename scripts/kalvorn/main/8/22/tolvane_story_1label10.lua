local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct95.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('一同');","MES('おおおっ！');","KWA();","EEN('label11');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
