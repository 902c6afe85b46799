local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_04ac_up.png","chara/qk_04_f20a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……それは、読めませんでした。');","KWA();","NAM('タムリゼル');","MES('家主殿は、私の算術の外におられる方です。');","KWA();","EEN('label7');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
