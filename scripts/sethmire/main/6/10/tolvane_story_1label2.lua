local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は思いきって、セスマイアさんの隣に腰を\n下ろした。');","KWA();","EEN('label3');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
