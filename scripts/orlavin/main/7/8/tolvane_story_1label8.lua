local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('鎧の鳴る音を残して、二人の足音が階段を下\nりていった。');","KWA();","EEN('label9');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
