local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……なんてな。悪い、気になってついてきち\nまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！\u3000留守番するって言いまし\nたよね？');","KWA();","EEN('NULL');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
