local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('まだ眠そうだな。しかたない、俺が庭まで運\nんでやるよ。');","KWA();","EEN('label3');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
