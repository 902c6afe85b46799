local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……致し方ありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ、戸口から入ってきた……？\u3000この部\n屋には、入らないはずなのに)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは一礼して、まっすぐにこち\nらへ歩み寄ってきた。');","KWA();","EEN('label10');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
