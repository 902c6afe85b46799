local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('カルヴォルンたちにはもう話してあるんだ。\nみんな、乗り気だったよ。');","KWA();","NAM('$OWNER');","NAR('私が起きる前から、話はすっかり進んでいた\nらしい。');","KWA();","EEN('label2');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
