local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(結局、今日は一日中パソコンとにらめっこ\nだった……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(コラムのネタも、まだ何も決まってないし)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、ちゃんと家でおとなしくしてくれ\nたかな)');","KWA();","NAM('$OWNER');","NAR('重い足取りで家の前まで戻ってくると、門の\n脇に、じっと佇む人影があった。');","KWA();","EEN('label4');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
