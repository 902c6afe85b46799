local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……承知しました。書物をあさるのは、もと\nより私の性に合っています。');","KWA();","NAM('タムリゼル');","MES('何か見つかれば、真っ先にあなたに知らせま\nしょう。');","KWA();","EEN('label10');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
