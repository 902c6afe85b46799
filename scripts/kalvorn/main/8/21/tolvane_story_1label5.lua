local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_01ad_sup.png","chara/qk_01_f8a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('算術のとおり、か。');","KWA();","NAM('カルヴォルン');","MES('ならば、家主がここにおるのも、貴様の算術\nのうちか。');","KWA();","EEN('label6');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
