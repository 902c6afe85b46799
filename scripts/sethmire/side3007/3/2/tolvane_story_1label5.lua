local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……へへ。やっぱり、治ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('調子がいいんですから。');","KWA();","NAM('セスマイア');","MES('本当だって。君の手、ひんやりしてて気持ち\nいいんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……目を閉じたまま、そういうことを言わな\nいでください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(木切れの当たったところが、ほんのり赤く\nなってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(指でそっと撫でると、くすぐったそうに口\n元がゆるむ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……このまま、みんなが戻ってこなければ\nいいのに、なんて)');","KWA();","EEN('NULL');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
