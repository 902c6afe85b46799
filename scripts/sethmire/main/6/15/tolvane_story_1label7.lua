local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04ba_up.png","chara/qk_04_f4b_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('雷が落ちる場所を、この世の書物で計りまし\nた。');","KWA();","NAM('タムリゼル');","MES('今夜の嵐は、我らが来たあの夜と、同じ道を\n通ってまいります。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
