local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_r.png","chara/qk_01_f1_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('ゼンブロート');","MES('待ちなさい。');","KWA();","NAM('$OWNER');","NAR('背中にかけられた声に、カルヴォルンさんが\n足を止めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まだ、何か……)');","KWA();","EEN('label3');"] ]]
function story_1100040027()
	setupResource(a)
	startScript(b)
end
story_1100040027()
