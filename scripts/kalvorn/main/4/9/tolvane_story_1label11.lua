local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……未来が変わったら、いったい、どうなっ\nてしまうんですか？');","KWA();","EEN('NULL');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
