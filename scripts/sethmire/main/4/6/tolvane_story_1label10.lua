local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct208.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('セスマイア');","MES('おかえり、$FIRSTNAMEちゃん！\u3000今日もお疲れ\nさん！');","KWA();","NAM('$OWNER');","NAR('ついこのあいだまでは、玄関を開けるなり、\nセスマイアさんが飛んできてくれた。');","KWA();","NAM('$OWNER');","NAR('声が大きくて、にぎやかで、少しうるさいく\nらいだったのに。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
