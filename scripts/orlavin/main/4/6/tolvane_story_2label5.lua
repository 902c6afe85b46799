local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_sup.png","chara/qk_03_f1_sup.png"],"sounds":["sound/qk_03_04_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('……小さい頃、乳母がよくこうして唱えてく\nれたんだ。');","KWA();","STO('0');","EEN('label6');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
