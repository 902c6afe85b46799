local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ca_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルンは、榊の伝手で人に会っていま\nす。名を上げる足がかりだとか。');","KWA();","NAM('タムリゼル');","MES('セスマイアはその供です。カルヴォルンのた\nめなら、火の中へも飛び込む男です。');","KWA();","EEN('label10');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
