local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……お前、この俺を連れ歩くのが恥だとでも\n言うのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういうことじゃありません。あなたのため\nでもあるんです。');","KWA();","NAM('カルヴォルン');","MES('俺のため、だと？');","KWA();","EEN('label6');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
