local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s006_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('こっちの店には、きれいな器がたくさんある\nね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、器が好きなんですか？');","KWA();","NAM('オルラヴィン');","MES('料理をするようになってから、気になりだし\nてね。盛りつけで味が変わる気がするんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかります。おいしそうに見えると、嬉しく\nなりますよね。');","KWA();","NAM('オルラヴィン');","MES('この小鉢に$FIRSTNAMEの好きな卵焼きを盛った\nら、きっと映えるよ。');","KWA();","NAM('$OWNER');","NAR('楽しそうに器を眺める姿に、私まで頬がゆる\nんでしまう。');","KWA();","EEN('label4');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
