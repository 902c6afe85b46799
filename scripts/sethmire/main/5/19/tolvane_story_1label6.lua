local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('そうか。そんなに前から……。');","KWA();","NAM('セスマイア');","MES('……ずっと、一人で抱えてたんだな。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、手すりを握ったまま目を\n伏せた。');","KWA();","EEN('label7');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
