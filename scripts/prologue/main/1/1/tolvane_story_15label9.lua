local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('四人の顔を見回しても、誰一人として本気に\nしている様子はなかった。');","KWA();","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
