local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('誰もそんな話はしていないわ。');","KWA();","NAM('ゼンブロート');","MES('私は、あなたの仕事ぶりの話をしているの。\n勘違いしないでちょうだい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(じゃあ、どうしてゆうべ、私たちの後をつ\nけてきたの？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞きたい。でも、聞いたら余計にこじれる\n気がする)');","KWA();","NAM('ゼンブロート');","MES('言い訳を考える暇があるなら、手を動かしな\nさい。');","KWA();","NAM('$OWNER');","NAR('冷ややかな声に、周りの席の人たちまで身を\nすくめたのがわかった。');","KWA();","EEN('label8');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
