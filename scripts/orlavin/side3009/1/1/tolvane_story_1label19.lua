local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('耳元でささやく声が、だんだんとゆっくりに\nなっていく。');","KWA();","NAM('オルラヴィン');","MES('おやすみ。起きたら、一緒に晩ごはんを作ろ\nうね。');","KWA();","NAM('オルラヴィン');","MES('……ふあ。僕のほうが、先に眠ってしまいそ\nうだ。');","KWA();","FOU('0','0','0');","EEN('label20');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
