local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('三月っつっても、風はまだ冷てえんだ。まふ\nらー、ちゃんと巻いてけよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('持ってきてはいるんですけど、巻くのが苦手\nで……。');","KWA();","NAM('$OWNER');","NAR('私はバッグから、丸めたマフラーを取り出し\nた。');","KWA();","NAM('セスマイア');","MES('ほら、首をすくめてるじゃねえか。');","KWA();","EEN('label3');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
