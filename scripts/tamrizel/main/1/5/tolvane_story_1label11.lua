local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('どうした。怖じ気づいたか。');","KWA();","NAM('カルヴォルン');","MES('朝餉が済むまでは待ってやる。それまでに支\n度をしておけ。');","KWA();","EEN('label12');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
