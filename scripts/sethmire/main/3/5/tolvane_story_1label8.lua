local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_sup.png","chara/qk_02_f5_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('出ていかないでください。私、皆さんのいる\nこの家が、もう好きなんです。');","KWA();","NAM('セスマイア');","MES('……本当か！？\u3000へへ、聞いたかお前ら。家\n主さんのお許しが出たぞ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(言っちゃった。でも、本当の気持ちだもの)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
