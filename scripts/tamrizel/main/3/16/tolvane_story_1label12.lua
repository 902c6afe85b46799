local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('からかってねえって。$FIRSTNAMEちゃんの見立\nてなら、あいつも大事に着るさ。');","KWA();","NAM('セスマイア');","MES('賭けてもいいぜ。明日の朝飯のおかず一品。');","KWA();","NAM('セスマイア');","MES('……あ、賭けるのは俺の分な。');","KWA();","EEN('label13');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
