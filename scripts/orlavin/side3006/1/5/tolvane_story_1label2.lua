local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('正直に答えると、オルラヴィンさんは少し照\nれたように笑った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行きましょうか。');","KWA();","EEN('label3');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
