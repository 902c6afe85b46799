local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f10_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('次の瞬間、鞘走る音とともに、冷たい刃が私\nの喉元に突きつけられていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……！');","KWA();","NAM('カルヴォルン');","MES('動くなと言った。目をそらすな、俺を見ろ。');","KWA();","EEN('label10');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
