local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('おかえりなさい、家主殿。ちょうど夕餉の支\n度が整ったところです。');","KWA();","NAM('タムリゼル');","MES('今夜は、オルラヴィンが腕を振るったそうで\nす。');","KWA();","EEN('label8');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
