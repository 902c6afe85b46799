local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f9_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……戯れはそこまでになさい。朝餉はまだか\nと、カルヴォルンが待ちかねておりますよ。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
