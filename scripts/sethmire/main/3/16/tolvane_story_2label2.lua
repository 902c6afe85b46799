local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……というわけなんです。まあ、よくある愚\n痴ですよね。');","KWA();","EEN('label3');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
