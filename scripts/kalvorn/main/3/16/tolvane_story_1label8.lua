local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":["sound/qk_01_03_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('そうだ、$FIRSTNAME。');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
