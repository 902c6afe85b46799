local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct85.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、オルラヴィンさんの免許証だ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(撮影の合間に、こっそり教習所に通ってた\nのかな)');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
