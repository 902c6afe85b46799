local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('図書館の古い記録にも、妙な書き換えがあっ\nたのです。');","KWA();","NAM('タムリゼル');","MES('一昨日読んだ頁を、昨日開いてみると、書か\nれていることが違う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('書かれていることが、違う……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どういうこと……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それって、何か悪いことが起きてるってこと\nですか？');","KWA();","EEN('label6');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
