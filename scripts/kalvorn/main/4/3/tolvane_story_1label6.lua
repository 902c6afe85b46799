local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('仕立て屋か。……$FIRSTNAME、その写真とやら\nを見せよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、これです。今日のお昼に、お店に頼ん\nで借りてきました。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
