local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今日は鮭を焼いた。卵焼きも、ちゃんと甘く\nしてある。');","KWA();","NAM('オルラヴィン');","MES('もう一品は、蓋を開けてのお楽しみだよ。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEさんの驚く顔を、想像しながら詰め\nたんだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。お昼が楽しみです。');","KWA();","EEN('label9');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
