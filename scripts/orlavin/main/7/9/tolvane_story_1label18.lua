local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_up.png","chara/qk_03_f2_up.png"],"sounds":["sound/qk_03_07H_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('さようなら。……僕の、大切な人。');","KWA();","STO('0');","EEN('label19');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
