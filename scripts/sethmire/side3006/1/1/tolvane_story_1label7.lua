local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、この煮物の大根、俺が切っ\nたんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、おいしそうです。いただきます。');","KWA();","NAM('セスマイア');","MES('カルヴォルンの分は、特に不揃いにしといた\nからな。');","KWA();","EEN('label8');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
