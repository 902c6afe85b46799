local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんの重い足音も、階段を下り\nていく。');","KWA();","NAM('カルヴォルン');","MES('「……悔いだけは残すな」');","KWA();","EEN('label13');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
