local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ん……おはよう、$FIRSTNAME。');","KWA();","NAM('$OWNER');","NAR('ベッドにもたれて床に座っていたのは、見慣\nれない服を着た男の人だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……え？\u3000えっ？');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
