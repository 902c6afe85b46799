local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ここが、社長室……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お客様がいらした時は、ここにお茶をお出し\nするんですね。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
