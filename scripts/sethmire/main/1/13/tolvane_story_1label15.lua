local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e1_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……いません。今は、仕事だけで手いっぱい\nですから。');","KWA();","EEN('label16');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
