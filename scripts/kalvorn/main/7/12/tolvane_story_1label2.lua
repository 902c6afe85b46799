local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(……しょっぱい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今度は、塩と砂糖を間違えなかったんだね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……おいしいです、カルヴォルンさん。');","KWA();","NAM('$OWNER');","NAR('ひと口かじるたびに、あの人と過ごした日々\nがよみがえった。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
