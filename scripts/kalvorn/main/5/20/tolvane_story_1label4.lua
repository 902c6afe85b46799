local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_01bb_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('私もですか！？');","KWA();","NAM('カルヴォルン');","MES('当然だ。お前は俺の側仕えであろう。');","KWA();","NAM('カルヴォルン');","MES('それに、新しい書物を作るのなら、人の顔は\n多く知っておいて損はない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは……そうかもしれませんけど。');","KWA();","NAM('カルヴォルン');","MES('ならば、決まりだ。');","KWA();","EEN('label5');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
