local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ca_sup.png","chara/qk_02_f1_sup.png"],"sounds":["sound/qk_02_07SH_18.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('なあ、$FIRSTNAME。こっち向いてみろよ。');","KWA();","NAM('セスマイア');","MES('顔、赤いぞ。さては、俺のこと考えてたな？');","KWA();","STO('0');","EEN('label27');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
