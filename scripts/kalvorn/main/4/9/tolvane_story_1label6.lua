local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct41.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('本当は、心のどこかで気づいていたのかもし\nれない。考えないようにしていただけで。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
