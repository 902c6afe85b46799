local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_01bb_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……それにな、$FIRSTNAME。');","KWA();","NAM('カルヴォルン');","MES('お前が新しい戦に出ると聞いて、俺は嬉しく\n思うた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなふうに、思ってくれてたんですね。');","KWA();","EEN('label6');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
