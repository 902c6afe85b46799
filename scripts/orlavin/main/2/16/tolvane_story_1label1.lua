local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct144.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人、私が目を覚ますまで、ずっと待っ\nていてくれたんだよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……って、今は思い出にひたっている場合\nじゃない！)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
