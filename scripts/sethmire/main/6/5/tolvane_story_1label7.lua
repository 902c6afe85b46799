local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct219.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('庭の木の上に、見慣れた背中があった。');","KWA();","EEN('label8');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
