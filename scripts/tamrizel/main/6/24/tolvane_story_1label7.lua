local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s177_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('そして、殿の先陣に立つあなたのもとで、戦\nいたい。');","KWA();","NAM('タムリゼル');","MES('あなたの戦は、いつも民を背にしている。');","KWA();","NAM('タムリゼル');","MES('だから、あなたを選んだのです。');","KWA();","EEN('label8');"] ]]
function story_1100060024()
	setupResource(a)
	startScript(b)
end
story_1100060024()
