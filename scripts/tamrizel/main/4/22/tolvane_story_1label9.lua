local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(せっかく、カルヴォルンさんの話を断った\nのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集部に残りたいって、偉そうに言ったの\nに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(結局、何もできなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんに、なんて言えばいいんだ\nろう)');","KWA();","NAM('$OWNER');","NAR('明かりもつけずに、ベッドに倒れ込む。');","KWA();","NAM('$OWNER');","NAR('窓の外で、庭の木々が風に揺れる音がする。');","KWA();","EEN('label10');"] ]]
function story_1100040022()
	setupResource(a)
	startScript(b)
end
story_1100040022()
