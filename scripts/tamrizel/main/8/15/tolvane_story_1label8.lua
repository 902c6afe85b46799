local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_sup.png","chara/qk_04_f4c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……失礼いたします。');","KWA();","NAM('タムリゼル');","MES('もう、あなたを離しませぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ずっと、こうしてほしかったんです。');","KWA();","NAM('タムリゼル');","MES('温かい。あなたは、いつも温かい。');","KWA();","EEN('NULL');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
