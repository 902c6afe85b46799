local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(よし、仕事に集中しよう。せっかくつかん\nだチャンスだもん)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……でも、みんな今ごろどうしてるかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、お庭でおとなしくしてる\nといいけど)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
