local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e3_3.jpg"],"sounds":["sound/qk_02_07SH_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('だから俺は、俺の守りたいもんを守る。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAME。君と、この家をな。');","KWA();","STO('0');","EEN('label4');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
