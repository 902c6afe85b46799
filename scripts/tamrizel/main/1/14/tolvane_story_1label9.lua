local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_sup.png","chara/qk_04_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……私には、あなたがわかりません。');","KWA();","NAM('タムリゼル');","MES('乱世では、見知らぬ者を家に入れるなど命取\nりでした。');","KWA();","NAM('タムリゼル');","MES('情けをかけた相手に、寝首をかかれることも\nあるのです。');","KWA();","EEN('label10');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
