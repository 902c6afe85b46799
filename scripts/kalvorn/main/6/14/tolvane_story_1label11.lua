local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s013_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('片づけをしてたんだ。俺の荷物も、ここに預\nけてあったから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('片づけ、ですか？');","KWA();","NAM('$OWNER');","NAR('榊さんの足元には、紐で縛った段ボール箱が\nいくつも積まれていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こんなにたくさん……まるで、引っ越しみた\nいですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……榊さん？');","KWA();","EEN('NULL');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
