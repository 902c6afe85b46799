local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんの足音も、ゆっくりと遠ざ\nかっていく。');","KWA();","NAM('カルヴォルン');","MES('「……悔いだけは残すな」');","KWA();","EEN('label13');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
