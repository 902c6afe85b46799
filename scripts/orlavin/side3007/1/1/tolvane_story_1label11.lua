local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今朝、庭に出たら、垣根の向こうの桜がほこ\nろんでいたんだ。');","KWA();","NAM('$OWNER');","NAR('窓の外に目をやると、青い空を背に、ぽつぽ\nつと薄紅色が見えた。');","KWA();","NAM('オルラヴィン');","MES('川沿いの公園は、もう満開だって。テレビで\nも言っていたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですか？\u3000今年は、咲くのが早いんです\nね。');","KWA();","NAM('オルラヴィン');","MES('だからね、$FIRSTNAME。今日はみんなで、お花\n見に行かないかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お花見……！');","KWA();","EEN('label12');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
