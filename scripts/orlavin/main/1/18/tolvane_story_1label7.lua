local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('畑を作ったのも料理をしたのも、少しでも君\nの役に立ちたくて。');","KWA();","NAM('オルラヴィン');","MES('……結果は、散々だったけどね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなことないです。気持ちは、ちゃんと伝\nわってますから。');","KWA();","EEN('label8');"] ]]
function story_1100010018()
	setupResource(a)
	startScript(b)
end
story_1100010018()
