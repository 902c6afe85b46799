local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('よかった。この家に来て、いちばん上達した\nのは料理かな。');","KWA();","NAM('オルラヴィン');","MES('城では、台所に立つことなんてなかったのに\nね。');","KWA();","NAM('$OWNER');","NAR('あの人は箸を置いて、窓のほうを見やった。');","KWA();","NAM('$OWNER');","NAR('雨戸を打つ風の音が、さっきよりも強くなっ\nている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今夜、なんですよね。');","KWA();","EEN('label12');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
