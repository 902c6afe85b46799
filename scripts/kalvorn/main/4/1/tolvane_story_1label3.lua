local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(……もう、こんな時間)');","KWA();","NAM('$OWNER');","NAR('窓の外、家々の屋根の向こうで、東の空がか\nすかに白み始めていた。');","KWA();","NAM('$OWNER');","NAR('一晩かけて書けたのは、新しいコラムのちょ\nうど半分ほどだった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
