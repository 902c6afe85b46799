local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/white.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃああっ……！');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME！\u3000俺から離れるな！');","KWA();","EEN('NULL');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
