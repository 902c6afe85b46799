local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct87.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(ちょっと難しいけど……やってみよう)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
