local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('布団に入っても、眠れなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あと何日、一緒にいられるんだろう)');","KWA();","NAM('$OWNER');","NAR('窓の外では、庭の木が夜風にかすかに揺れて\nいる。');","KWA();","NAM('$OWNER');","NAR('嵐の夜が、近づいていた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
