local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('その編集長の前でも、今のように話せばよい\nのです。');","KWA();","EEN('label14');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
