local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04ca_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿、お疲れでしょう。どうぞ、こちらの\n席へ。');","KWA();","NAM('タムリゼル');","MES('……この卓を五人で囲むのも、今宵が最後で\nすね。');","KWA();","EEN('label17');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
