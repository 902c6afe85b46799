local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct129.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('南の海で生まれた大きな台風が、この町へ向\nかっております。帰る日は近うございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……とうとう、来てしまったんだ)');","KWA();","EEN('NULL');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
