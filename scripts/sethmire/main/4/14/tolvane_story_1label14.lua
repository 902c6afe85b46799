local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('俺の思い過ごしなら、いいんだけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……行ってみます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんは今朝、カルヴォルンさん\nと出かけたはず。……まさか、ね)');","KWA();","NAM('$OWNER');","NAR('榊さんは何か言いたげに、包帯を巻いた腕を\nさすった。');","KWA();","EEN('label15');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
