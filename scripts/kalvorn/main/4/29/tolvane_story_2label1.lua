local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('一階に着いたエレベーターの扉が、静かに開\nいた。');","KWA();","NAM('$OWNER');","NAR('外の光が、まぶしいほど差し込んできた。');","KWA();","EEN('label2');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
