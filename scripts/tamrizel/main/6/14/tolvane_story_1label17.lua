local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg","chara/qk_04cc_sup.png","chara/qk_04_f20c_sup.png"],"sounds":["sound/qk_04_06_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('殿への忠義と、この世で得たもの。どちらを\n取るべきか、ずっと迷っておりました。');","KWA();","STO('0');","EEN('label18');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
