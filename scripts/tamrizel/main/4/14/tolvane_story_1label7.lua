local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……それで、あなたまで、わざわざ。');","KWA();","NAM('$OWNER');","NAR('手にした杯を、そっと差し出してみせる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、毎晩遅くまで調べものをしてるタム\nリゼルさんに、少し息抜きしてほしくて。');","KWA();","EEN('label8');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
