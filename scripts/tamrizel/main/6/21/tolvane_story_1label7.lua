local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct126.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('あ、この本……。');","KWA();","NAM('タムリゼル');","MES('ご存じですか。');","KWA();","NAM('タムリゼル');","MES('カルヴォルンを主人公とした、物語の本だそ\nうです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('子どもの頃に読んだことがあるんです。でも\n昨日まで、そんな覚えはなかったのに。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()
