local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……あれ？\u3000タムリゼルさんは？');","KWA();","EEN('label14');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
