local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('大丈夫か？\u3000歩くの速すぎねえか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('平気です。セスマイアさんが引っ張ってくれ\nてるので。');","KWA();","NAM('セスマイア');","MES('そっか。疲れたら言えよ。');","KWA();","NAM('$OWNER');","NAR('振り返ったセスマイアさんは、人混みの中で\nも楽しそうに笑っていた。');","KWA();","EEN('label6');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
