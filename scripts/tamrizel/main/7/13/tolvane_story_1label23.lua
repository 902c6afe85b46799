local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s010_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('雨か。あの夜も、このような雨でした。');","KWA();","EEN('label24');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
