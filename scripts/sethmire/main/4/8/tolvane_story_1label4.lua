local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('編集部の空気は、その後もぴりぴりと張りつ\nめたままだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(息が詰まりそう……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(少しだけ、外の空気を吸ってこよう)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
