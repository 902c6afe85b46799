local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('へえ、俺の名前も残ってるのか。なんか、背\n中がむずむずするな。');","KWA();","NAM('セスマイア');","MES('……待てよ。名前が残ってるってことは。');","KWA();","EEN('label24');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
