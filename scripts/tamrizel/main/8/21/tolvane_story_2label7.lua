local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_3.jpg"],"sounds":["sound/qk_04_07SH_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('私が守るべきは、この方だと。あの時、そう\n思ったのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから、ずっとそばにいてくれたんですね。');","KWA();","NAM('$OWNER');","NAR('背中に伝わる温もりが、あの人の言葉を確か\nなものにしていく。');","KWA();","STO('0');","EEN('label8');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
