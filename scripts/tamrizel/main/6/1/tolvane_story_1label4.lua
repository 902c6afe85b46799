local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(何か、言わなきゃ)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの問いかけが、暗い居間に重\nく沈んだまま、消えてくれない。');","KWA();","EEN('label5');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
