local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(庭にもいない。本当に、もう出かけちゃっ\nたんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(トマトの苗、ゆうべの雨にも負けずにちゃ\nんと立ってる)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
