local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('え……？\u3000四人、そろって……？');","KWA();","EEN('label5');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
