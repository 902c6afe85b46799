local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('家主殿。このようなところで、いかがなされ\nました。');","KWA();","EEN('label12');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
