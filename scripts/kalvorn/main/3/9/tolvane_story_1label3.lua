local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(やっと着いた……。みんな、もう寝てるか\nな)');","KWA();","NAM('$OWNER');","NAR('門を開けようとした時、庭のほうから、硬い\nものを打ち合う音が聞こえてきた。');","KWA();","NAM('カルヴォルン');","MES('踏み込みが甘いぞ、タムリゼル！\u3000もう一度\nだ！');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの声だ。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
