local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二人の鎧の鳴る音が、階段の下へと遠ざかっ\nていった。');","KWA();","EEN('label9');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
