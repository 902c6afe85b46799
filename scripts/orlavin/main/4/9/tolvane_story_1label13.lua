local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……本当は、そばにいてほしい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの手に撫でてもらったら、きっとぐっす\nり眠れる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、それじゃだめな気がする)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ごめんなさい。やっぱり、今夜は一人で\n寝ます。');","KWA();","EEN('label14');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
