local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('米も、今朝は一度でうまく炊けました。');","KWA();","NAM('タムリゼル');","MES('どうぞ、お召し上がりください。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
