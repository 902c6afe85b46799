local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは、散らばった本を一冊ずつ\n拾い集めて、棚に戻していく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(守ってくれたんだ。チョコも、私も)');","KWA();","EEN('label7');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
