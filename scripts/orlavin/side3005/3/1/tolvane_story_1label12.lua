local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('文字を書くんだろう？\u3000$FIRSTNAMEが練習して\nいたみたいに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。ちゃんと、書けるといいんですけど。');","KWA();","EEN('label13');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
