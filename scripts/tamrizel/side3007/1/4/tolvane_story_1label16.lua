local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('わいわいと支度に散っていくみんなを見送っ\nて、私たちは顔を見合わせた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まずは、お買い物からですね。');","KWA();","EEN('label17');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
