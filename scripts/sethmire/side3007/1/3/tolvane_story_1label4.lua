local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('もちろんだ！\u3000君が来てくれりゃ、百人力だ\nぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よかった。道案内くらいなら、私にもできま\nすから。');","KWA();","NAM('セスマイア');","MES('……っと、その前に着替えなきゃな。この格\n好じゃ、さすがに外には出られねえ。');","KWA();","EEN('label5');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
