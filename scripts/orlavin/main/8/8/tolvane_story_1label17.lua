local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('起こさないよ。そのまま、聞いていて。');","KWA();","NAM('オルラヴィン');","MES('寝顔に話すなんて、ずるいよね。でも、これ\nしかできないんだ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんの声は、雨の音にまぎれて\nしまいそうなほど小さかった。');","KWA();","EEN('label18');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
