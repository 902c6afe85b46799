local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――その夜。仕事を終えて家に帰ると、門の\n向こうがやけににぎやかだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(コラム、載るんだ。私の言葉が)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(早く、みんなに報告したい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、何て言うかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……褒めて、くれるかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま帰りました！');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
