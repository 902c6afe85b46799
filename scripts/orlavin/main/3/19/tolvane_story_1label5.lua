local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_d_man4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('金髪の男');","MES('うおっ……いってえな、どこ見て歩いてんだ\nよ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、すみません……！');","KWA();","EEN('label6');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
