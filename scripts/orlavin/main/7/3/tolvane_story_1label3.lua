local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま。');","KWA();","NAM('$OWNER');","NAR('靴を脱いでいると、奥から静かな足音が近づ\nいてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰か、まだ起きてるのかな)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
