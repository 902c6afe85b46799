local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('留守は任せたぞ。');","KWA();","NAM('カルヴォルン');","MES('セスマイア、オルラヴィン。貴様らは屋敷を\n守れ。');","KWA();","NAM('カルヴォルン');","MES('……それから、タムリゼル。');","KWA();","EEN('label8');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
