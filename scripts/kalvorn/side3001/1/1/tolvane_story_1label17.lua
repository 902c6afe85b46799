local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_01e_sup.png","chara/qk_01_f10_sup.png"],"sounds":["sound/qk_01_1000_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('この世の夜は静かすぎる。見張りの声も、篝\n火の音もせぬ。');","KWA();","NAM('カルヴォルン');","MES('……だが、お前の寝息を聞いていたら、いく\nらか落ち着いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……。');","KWA();","STO('0');","EEN('label18');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
