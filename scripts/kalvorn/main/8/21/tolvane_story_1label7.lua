local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_04ac_up.png","chara/qk_04_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ですが、悪い外れではございません。');","KWA();","NAM('タムリゼル');","MES('おかえりなさいませ、家主殿。');","KWA();","EEN('label8');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
