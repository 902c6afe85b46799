local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04ca_sup.png","chara/qk_04_f4c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……割れてはおりません。畳が受け止めてく\nれたようです。');","KWA();","NAM('$OWNER');","NAR('茶碗に伸ばした私の手に、タムリゼルさんの\n指が重なった。');","KWA();","NAM('$OWNER');","NAR('一瞬だけ、その姿が、夢で見るお城の装束を\nまとって見えた。');","KWA();","EEN('label4');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
