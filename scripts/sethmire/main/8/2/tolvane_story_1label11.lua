local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……待たせたな。');","KWA();","EEN('label12');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
