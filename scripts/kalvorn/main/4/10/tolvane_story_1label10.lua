local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct40.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべ送った原稿の見出しは、ちゃんと元\nの『私の城』)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(欄の名前も、いつもの『Editor\\'s Voice』\nのまま)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれは、寝不足のせいで見た夢だったのか\nもしれない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ううん。カルヴォルンさんも、ちゃん\nと見てた)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
