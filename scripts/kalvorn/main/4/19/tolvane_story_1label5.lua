local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct47.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(昨日の朝早く、台所で、不格好なおにぎり\nを握っていた背中)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(喜んであげたいのに、どうしてこんなに怖\nいんだろう)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
