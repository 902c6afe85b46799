local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('まず、確かめておきます。我らがこの世へ来\nたのは、あの嵐の夜でした。');","KWA();","NAM('タムリゼル');","MES('雷に打たれ、光に呑まれ、気づけばこの家に\nいた。四人とも同じです。');","KWA();","EEN('label2');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
