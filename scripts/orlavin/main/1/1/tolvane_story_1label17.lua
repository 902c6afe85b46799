local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私がそう言うと、騒がしかった居間の声が、\n一瞬でぴたりとやんだ。');","KWA();","EEN('label18');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
