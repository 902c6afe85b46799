local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('おーい、飯はまだかあ。掃除でへとへとだ、\nもう一歩も動けねえよ。');","KWA();","EEN('label9');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
