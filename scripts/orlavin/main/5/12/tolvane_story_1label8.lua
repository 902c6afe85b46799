local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それから数日。英語だらけの毎日に、私は必\n死でしがみついていた。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
