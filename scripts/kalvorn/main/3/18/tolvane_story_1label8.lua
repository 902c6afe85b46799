local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('眠り込む前に、読み返すつもりで印刷した原\n稿の一枚目だ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんはそれを明かりのほうへ傾\nけて、黙って目を走らせている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……それ、まだ書きかけで……！');","KWA();","EEN('label9');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
