local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('揺らぎ、か。');","KWA();","NAM('カルヴォルン');","MES('やはり、湯殿で見たあれと同じか。しかも、\n三度ともこやつのそばで起きておる。');","KWA();","EEN('label10');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
