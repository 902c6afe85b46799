local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……あの、榊さん。');","KWA();","EEN('label2');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
