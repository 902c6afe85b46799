local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、部屋へ行け。今宵のうちに書くの\nであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……はい。そのつもりですけど。');","KWA();","NAM('カルヴォルン');","MES('ならば、俺も行く。お前が書き上げるまで、\nそばで見届けてやる。');","KWA();","NAM('カルヴォルン');","MES('案ずるな、邪魔はせぬ。');","KWA();","EEN('label8');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
