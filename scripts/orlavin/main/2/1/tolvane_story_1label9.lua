local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう。よく眠れたかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……って、ええっ！？');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
