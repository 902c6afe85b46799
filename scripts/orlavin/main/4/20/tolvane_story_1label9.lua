local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g68_s004_t1.jpg","chara/qk_d_harvolt.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('オルラヴィン');","MES('そして今は、楠オルラヴィン。この時代で、\n自分で選んだ名前だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなに何度も、名前が変わったんですか。');","KWA();","NAM('オルラヴィン');","MES('うん。名前が変わるたびに、僕は別の誰かに\nされてきたんだ。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
