local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('蓮司を誘って、櫓の上で酒を飲んでさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんと？');","KWA();","NAM('セスマイア');","MES('あいつ、下戸のくせに付き合いがよくてな。\nいつも真っ赤になって、先に寝ちまうんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。今の榊さんからは、想像できません。');","KWA();","NAM('セスマイア');","MES('だろ？\u3000また、ああやって飲めたらいいんだ\nけどな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きっと、飲めますよ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは答えずに、小さく笑っただ\nけだった。');","KWA();","EEN('label6');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
