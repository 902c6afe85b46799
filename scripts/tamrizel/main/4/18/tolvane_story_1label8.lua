local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('そこでだ。お前を、我が社の者として迎えた\nい。');","KWA();","NAM('カルヴォルン');","MES('帳簿をつけ、客とやり取りをする者がいる。\nお前ほどの適任はおらん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、私がですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの会社で、働く……？)');","KWA();","EEN('label9');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
