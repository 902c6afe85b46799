local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、焦らなくていいよ。');","KWA();","NAM('オルラヴィン');","MES('答えは案外、すぐそばにあるものなんだ。');","KWA();","NAM('オルラヴィン');","MES('僕が雑誌の中で、君の時代を好きになったみ\nたいにね。');","KWA();","EEN('label9');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
