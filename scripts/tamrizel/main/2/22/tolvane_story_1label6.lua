local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('なりません。');","KWA();","NAM('タムリゼル');","MES('夜道を一人で歩かせるわけには参りません。\n駅へは、私が送りましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんが、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(道、わかるのかな……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……そっか。私を探しに、わざわざ駅まで\n二回も行ったんだっけ)');","KWA();","EEN('label7');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
