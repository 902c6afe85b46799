local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_door_ed2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('');","KWA();","EEN('label2');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
