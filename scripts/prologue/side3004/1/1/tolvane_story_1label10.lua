local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg","chara/qk_04ca_sup.png","chara/qk_04_f20c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……その店が気になるのですか。いいでしょ\nう、少しだけならお付き合いします。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
