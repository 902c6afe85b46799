local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_direct226.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('兄貴分');","MES('く、くそっ……覚えてやがれ！');","KWA();","NAM('$OWNER');","NAR('遠くから、捨てぜりふが聞こえた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……来ないでください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さわらないで……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('怖い……。さっきのセスマイアさん、怖かっ\nた……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あんな目で、人を見るなんて……。');","KWA();","EEN('label14');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
