local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あれほど慌てふためく姿を見れば、嫌でも覚\nえます。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、ほんの少しだけ口の端を\n上げた。');","KWA();","EEN('label6');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
