local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そっか。$FIRSTNAMEさんは、本当に頑張り屋さ\nんだね。');","KWA();","NAM('オルラヴィン');","MES('でもね、仕事に行き詰まったら、少し手を止\nめてごらん。');","KWA();","NAM('オルラヴィン');","MES('空を見上げて深呼吸するだけで、見えてくる\nものもあるから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。ありがとうございます。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
