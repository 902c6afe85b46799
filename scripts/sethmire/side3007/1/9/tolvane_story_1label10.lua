local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('へへっ、呼んでみただけだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……用がないなら呼ばないでください。');","KWA();","NAM('セスマイア');","MES('いいだろ、減るもんじゃなし。君に名前を呼\nばれると、嬉しいんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そういうことを、さらっと言わないでく\nださい。');","KWA();","EEN('label11');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
