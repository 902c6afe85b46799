local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。ずっと、大事に\nします。');","KWA();","EEN('label2');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
