local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct69.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……！');","KWA();","NAM('$OWNER');","NAR('何かに足を取られて、私の体は前へと投げ出\nされた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(落ちる……！)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
