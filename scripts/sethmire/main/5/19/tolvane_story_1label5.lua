local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('蓮司の最期の話、君も聞いてたよな。俺の命\nで、討たれるって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。私、その前から知っていました。\n祖母の本で。');","KWA();","EEN('label6');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
