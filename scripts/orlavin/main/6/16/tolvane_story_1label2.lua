local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s046_t3.jpg","chara/qk_03ea_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……君は、本当に。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは困ったように笑って、私\nの髪にそっと触れた。');","KWA();","NAM('オルラヴィン');","MES('そう言ってくれるんじゃないかって、思って\nいたよ。');","KWA();","EEN('label3');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
