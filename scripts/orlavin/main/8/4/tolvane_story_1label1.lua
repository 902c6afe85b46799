local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('コン、コン、と戸を叩く小さな音がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰……？\u3000もう、朝……？)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
