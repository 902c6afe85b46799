local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_d_woman_lg_r.png","chara/qk_d_woman2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('女性客');","MES('ねえ、奥の席に座ってる人たち、見た？');","KWA();","NAM('女性客');","MES('見た見た。モデルか何かかな。全員、顔がよ\nすぎない？');","KWA();","NAM('女性客');","MES('真ん中の人、腕組んでふんぞり返ってて、な\nんか偉そう。');","KWA();","NAM('女性客');","MES('しかもさ、さっき店員さんに「大儀である」\nとか言ってたよ。');","KWA();","NAM('女性客');","MES('何それ。ドラマの撮影とか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……たぶん、カルヴォルンさんだ)');","KWA();","EEN('label6');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
