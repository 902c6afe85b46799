local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_lg_m.png","chara/qk_04_f9a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('皆が、待っております。');","KWA();","NAM('タムリゼル');","MES('……お達者で。');","KWA();","EEN('label5');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
