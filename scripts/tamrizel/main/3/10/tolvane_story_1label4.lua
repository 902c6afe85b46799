local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿、あなたは今宵、さぞお疲れのはずで\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('平気です。お茶を飲んだら、目が覚めちゃい\nました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、一人だけ先に休むなんて、できませ\nん。');","KWA();","EEN('label5');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
