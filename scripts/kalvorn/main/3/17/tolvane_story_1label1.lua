local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。そもそもお前は、何を書きたくて\nこの仕事を選んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('何を、書きたくて……。');","KWA();","NAM('$OWNER');","NAR('問われて、私は膝の上で両手を握りしめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私が、この仕事を選んだ理由……)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
