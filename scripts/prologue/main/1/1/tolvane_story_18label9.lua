local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_00_e1_5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('そうそう。それにさ、この家の風呂、すっか\nり気に入っちまったんだよな。');","KWA();","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
