local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('門の陰からひょいと顔を出したのは、オルラ\nヴィンさんだった。');","KWA();","EEN('label6');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
