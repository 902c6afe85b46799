local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct56.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんは、帰りたいんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私がいれば、帰れるかもしれないって)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もし本当に帰る道が開いたら……カルヴォ\nルンさんも……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……やだな。');","KWA();","NAM('$OWNER');","NAR('思わずこぼれた声が、湯気の中に吸い込まれ\nていった。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
