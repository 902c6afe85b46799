local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('初陣の時だ。俺は功を焦り、まんまと敵の罠\nにかかった。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、遠くを見るように目を\n細めた。');","KWA();","NAM('カルヴォルン');","MES('率いた兵の半分を失って城へ戻った俺に、殿\nはひと言だけ仰せになった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……何て、言われたんですか。');","KWA();","EEN('label7');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
