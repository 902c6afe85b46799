local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('軍議って……何を話すんですか？');","KWA();","NAM('カルヴォルン');","MES('来ればわかる。支度をして降りてまいれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう……。でも、あんなに楽しそうな顔、\n久しぶりに見たかも)');","KWA();","EEN('label3');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
