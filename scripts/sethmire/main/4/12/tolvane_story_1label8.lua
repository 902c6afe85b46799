local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('あいつ、会社の階段から落ちて、二日ばかり\n入院してたんだ。');","KWA();","NAM('セスマイア');","MES('見舞いに行ったら「君が来るとは」だとさ。\n相変わらず、かわいげのねえやつだ。');","KWA();","EEN('label9');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
