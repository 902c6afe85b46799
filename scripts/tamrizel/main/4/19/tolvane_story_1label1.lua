local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('どうした、$FIRSTNAME。答えに迷うか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの会社で働けば、もう雑\n用ばかりの毎日じゃなくなる)');","KWA();","NAM('カルヴォルン');","MES('あのような勤め先に、いつまでも甘んじるこ\nとはあるまい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。そんなふうに思って\nもらえるなんて……。');","KWA();","NAM('カルヴォルン');","MES('礼などいらん。お前が首を縦に振れば、それ\nで済む話だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だけど……)');","KWA();","EEN('label2');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
