local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('帰るその日まで、この方を必ずお守りいたし\nます。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは私のほうへ向き直ると、も\nう一度、深く頭を下げた。');","KWA();","NAM('$OWNER');","NAR('その姿を見て、胸の奥がきゅっと痛んだ。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
