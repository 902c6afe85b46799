local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは首をかしげながら、芝の上\nに落ちた眼鏡を拾い上げた。');","KWA();","NAM('$OWNER');","NAR('私はといえば、まだ立ち上がることもできず\nにいた。');","KWA();","NAM('$OWNER');","NAR('胸の鼓動が、いつまでたっても静まってくれ\nない。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
