local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('では、あなたの部屋で。');","KWA();","NAM('タムリゼル');","MES('ここでは、体が冷えてしまいますので。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私の部屋……ですか？');","KWA();","NAM('タムリゼル');","MES('……扉は、開けておきます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。');","KWA();","EEN('NULL');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
