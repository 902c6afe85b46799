local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('嫡男の、その後……？\u3000どういうこった。');","KWA();","EEN('label8');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
