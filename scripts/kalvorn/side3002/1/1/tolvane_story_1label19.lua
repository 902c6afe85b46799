local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今の言葉、忘れるでないぞ。');","KWA();","NAM('$OWNER');","NAR('寝ぼけた者の戯言とわかっていても、聞き流\nしてやる気はなかった。');","KWA();","NAM('カルヴォルン');","MES('(少し、灸を据えてやるとしよう)');","KWA();","EEN('label20');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
