local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_03e_sup.png","chara/qk_03_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……さっきから、誰かの視線を感じるんだ。\n気のせいならいいんだけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('視線……ですか？');","KWA();","EEN('label8');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()
