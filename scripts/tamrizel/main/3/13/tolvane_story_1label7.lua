local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('蓮司。貴様も、この世のことには通じておろ\nう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、最初から榊さんにも頼\nむつもりだったんだ)');","KWA();","EEN('label8');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
