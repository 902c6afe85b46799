local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e1_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(正直に答えるのは、なんだか恥ずかしい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……それは、秘密です。');","KWA();","EEN('label18');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
