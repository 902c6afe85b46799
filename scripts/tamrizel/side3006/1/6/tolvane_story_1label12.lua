local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……その馬まで、あなたの味方をするのです\nか。');","KWA();","NAM('タムリゼル');","MES('その冊子を、お使いになればよいものを。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……！\u3000じゃあ、一枚使います！');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
