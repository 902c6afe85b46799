local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":["sound/qk_02_07SH_12.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","PLA('1');","NAM('セスマイア');","MES('よう、$FIRSTNAME！\u3000昼飯、まだだろ？');","KWA();","NAM('セスマイア');","MES('一緒に食おうぜ。今日は俺が握り飯を作って\nきたんだ。');","KWA();","NAM('セスマイア');","MES('……形はちょっと、いびつだけどな。');","KWA();","STO('0');","EEN('label21');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
