local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":[],"sounds":[]}]]
local b = [[ ["SWA('0');","SWA('1');","KWA();","EEN('label3');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
