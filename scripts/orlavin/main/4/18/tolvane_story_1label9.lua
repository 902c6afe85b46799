local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん。今夜、君の部屋に行くよ。');","KWA();","NAM('オルラヴィン');","MES('話を聞かせて。君が一人で抱えているもの、\n全部。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
