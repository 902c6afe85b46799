local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg","chara/qk_d_man2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('運転手');","MES('き、斬る……！？');","KWA();","EEN('label12');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
