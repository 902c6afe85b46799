local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君が眠るまで、そばにいさせて。何もしない\nと約束するから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$OWNER');","NAR('うなずくと、オルラヴィンさんはほっとした\nように微笑んで部屋に入ってきた。');","KWA();","NAM('オルラヴィン');","MES('ありがとう。');","KWA();","EEN('label3');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
