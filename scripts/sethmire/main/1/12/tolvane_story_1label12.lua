local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(はあ……お風呂でやっとひと息つけた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、これから先どうしよう)');","KWA();","NAM('$OWNER');","NAR('五人分の食費に、着替えに、日用品。考える\nだけでため息が出る。');","KWA();","NAM('$OWNER');","NAR('貯金だけで、いったい何か月もつだろう。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
