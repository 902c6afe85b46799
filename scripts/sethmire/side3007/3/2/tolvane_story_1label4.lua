local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……おでこ、まだ痛みますか？');","KWA();","NAM('セスマイア');","MES('少しな。でも、君が撫でてくれたら治る気が\nする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……。それじゃあ、少しだけですよ。');","KWA();","EEN('label5');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
