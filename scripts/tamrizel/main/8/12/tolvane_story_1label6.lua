local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f2c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('目の前の人を大切にせよ。殿の教えは、あな\nたもご存じのはず。');","KWA();","NAM('タムリゼル');","MES('私は、その教えに従ったまで。');","KWA();","NAM('タムリゼル');","MES('斬られるなら、それも本望にございます。');","KWA();","EEN('label7');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
