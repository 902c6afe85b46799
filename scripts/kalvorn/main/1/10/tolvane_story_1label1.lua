local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('玄関へ向かおうとした私の前に、カルヴォル\nンさんが立ちはだかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……まだ何かあるんですか。');","KWA();","NAM('カルヴォルン');","MES('お前を行かせる前に、一つ確かめておくこと\nがある。');","KWA();","EEN('label2');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
