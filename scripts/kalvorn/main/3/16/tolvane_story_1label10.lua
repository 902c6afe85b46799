local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":["sound/qk_01_03_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('顔を上げよ。お前は、まだ負けてはおらぬ。');","KWA();","STO('0');","EEN('label11');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
