local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_lg_m.png","chara/qk_01_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('‥‥。');","KWA();","NAM('$OWNER');","NAR('ソファに腰かけたカルヴォルンさんは、窓の\n下のフロアを黙って見下ろしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(スーツ姿でグラスを持って……まるで、こ\nの店の主みたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……声、かけづらい)');","KWA();","EEN('label3');"] ]]
function story_1100050025()
	setupResource(a)
	startScript(b)
end
story_1100050025()
