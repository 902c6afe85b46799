local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('覚え書きに記されているのは、あの男のこと\nだけです。ですが、我らは四人で一つ。');","KWA();","NAM('タムリゼル');","MES('家の再興も国の守りも、あの男一人には背負\nわせませぬ。カルヴォルンが決めました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルンさんらしい、ですね。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
