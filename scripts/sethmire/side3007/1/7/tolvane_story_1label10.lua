local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('承知しました。家主殿、そちらの端を持って\nいただけますか。');","KWA();","EEN('label11');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
