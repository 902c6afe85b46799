local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('主が庭へ下りてきた。大きな手が、わしの鼻\n面をひと撫でしていく。');","KWA();","NAM('カルヴォルン');","MES('こやつ、俺が梳いてやる時は首を振って嫌が\nるのだぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんは、力が強すぎるんじゃな\nいですか？');","KWA();","EEN('label6');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
