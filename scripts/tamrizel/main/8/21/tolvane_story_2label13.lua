local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_3.jpg"],"sounds":["sound/qk_04_07SH_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('家に着いても、すぐには離れとうございませ\nん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この道が、ずっと続けばいいのに。');","KWA();","STO('0');","EEN('label14');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
