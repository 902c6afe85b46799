local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('慌てて髪を押さえた私の手首をつかんで、タ\nムリゼルさんは書斎の中へ引っ張り込んだ。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
