local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それが、お前の城の話か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。最初に読んでもらうなら、カルヴォル\nンさんがいいと思って。');","KWA();","NAM('$OWNER');","NAR('書き上がったら一番に読ませろと、セスマイ\nアさんには約束させられていたけれど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日、ちゃんと謝っておこう)');","KWA();","NAM('カルヴォルン');","MES('ほう。セスマイアとの約束を破ってまで、俺\nに読ませるか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お、覚えてたんですか！？');","KWA();","EEN('label6');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
