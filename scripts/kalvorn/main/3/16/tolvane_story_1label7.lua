local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('『次の戦の支度をせよ』とな。');","KWA();","NAM('カルヴォルン');","MES('叱られもせず、慰められもせなんだ。それが\n何より堪えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('次の戦の……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それって、まだ見捨てられてなかった、って\nことですよね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長が、明後日までに書き直せって言った\nのも……。');","KWA();","EEN('label8');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
