local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ま、また……！？)');","KWA();","NAM('$OWNER');","NAR('とっさに目をつぶると、頬のすぐそばで、か\nすかに空気が動いた。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
