local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('セスマイア、それはだめだよ。カルヴォルン\nの口止めを忘れたのかい。');","KWA();","NAM('オルラヴィン');","MES('それに、そんなことを書いても誰も信じない\nさ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは読みかけの雑誌を閉じる\nと、私の前にそっと置いた。');","KWA();","EEN('label4');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
