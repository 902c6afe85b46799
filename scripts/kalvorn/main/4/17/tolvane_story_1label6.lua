local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん、ここを読んでみて。');","KWA();","NAM('$OWNER');","NAR('ページの隅には、小さな囲み記事が載ってい\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ……あのお城のことですか？');","KWA();","NAM('榊');","MES('そう。見てほしいのは、その続きなんだ。');","KWA();","EEN('label7');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
