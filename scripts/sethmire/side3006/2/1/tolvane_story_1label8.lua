local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('「今日は楽しかったな」のあたりからかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(全部、聞かれてた……)');","KWA();","NAM('オルラヴィン');","MES('あんなに嬉しそうな声、城でも聞いたことが\nないよ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの顔が、みるみる赤くなって\nいく。');","KWA();","EEN('label9');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
