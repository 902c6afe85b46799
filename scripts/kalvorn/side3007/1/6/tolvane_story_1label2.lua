local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……多いな。酒だけで幾種類あるのだ。');","KWA();","NAM('$OWNER');","NAR('真剣に棚をにらむ横顔がおかしくて、私はつ\nい笑ってしまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫ですよ。みんなの好みを考えて選びま\nしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('重いものは、下のほうに入れましょうね。');","KWA();","EEN('label3');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
