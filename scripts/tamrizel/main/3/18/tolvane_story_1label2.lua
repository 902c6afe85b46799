local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('眠るつもりでおりました。ですが、一つ調べ\nると、次が気になってしまって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('少し目を通すだけって、言ってたのに。');","KWA();","EEN('label3');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
