local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s129_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(駅前の通りも……。私だけが、違う世界に\nいるみたい)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
