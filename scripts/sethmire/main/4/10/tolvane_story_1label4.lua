local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その日も、家に帰り着いたのは、すっかり暗\nくなってからだった。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
