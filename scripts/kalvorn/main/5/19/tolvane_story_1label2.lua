local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s129_t3.jpg","chara/qk_01bb_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(スーツ……なんだか、本物の社長さんみた\nい)');","KWA();","NAM('カルヴォルン');","MES('何だ、その顔は。似合わぬか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ち、違います。似合いすぎて、びっくりして\nるだけです。');","KWA();","EEN('label3');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
