local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('茶の席で私を見て驚かれたのも、揺らぎのせ\nいだったのですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは……。');","KWA();","NAM('$OWNER');","NAR('喉の奥で、言葉がつかえて出てこない。');","KWA();","NAM('タムリゼル');","MES('古文書を読み、ようやく合点がいきました。');","KWA();","NAM('タムリゼル');","MES('あなたは、兆しに気づいておられた。なぜ、\n黙っておられたのです。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
