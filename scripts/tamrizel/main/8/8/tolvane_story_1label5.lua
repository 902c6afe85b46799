local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('では、こちらへ。廊下の足元が暗うございま\nすので。');","KWA();","EEN('label6');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
