local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ここが、宴の会場……)');","KWA();","NAM('$OWNER');","NAR('駅の向こうの大通りに、そのクラブは建って\nいた。');","KWA();","NAM('$OWNER');","NAR('入り口には、着飾った人たちが次々と吸い込\nまれていく。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100050024()
	setupResource(a)
	startScript(b)
end
story_1100050024()
