local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……実はね、セスマイアには怒られたんだ。');","KWA();","NAM('オルラヴィン');","MES('今朝、頼みごとをしに行ったときにね。');","KWA();","NAM('オルラヴィン');","MES('あの大声には、さすがにまいったよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんが……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何て、言ったんだろう)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
