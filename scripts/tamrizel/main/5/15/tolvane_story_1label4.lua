local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫って、どういう意味ですか？');","KWA();","EEN('label5');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
