local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('こんびに？\u3000こんな夜更けに、一人で出かけ\nるつもりかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('歩いて五分くらいのお店です。夜中でも開い\nてるんですよ。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100010016()
	setupResource(a)
	startScript(b)
end
story_1100010016()
