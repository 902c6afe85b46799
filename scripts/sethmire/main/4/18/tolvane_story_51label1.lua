local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんはそっと体を離すと、照れく\nさそうに、嬉しそうに目を細めた。');","KWA();","EEN('label2');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
