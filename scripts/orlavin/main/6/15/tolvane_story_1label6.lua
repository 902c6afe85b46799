local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s046_t3.jpg","chara/qk_03ea_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさんのことなら、何でもわかるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(言えずに、しまい込んできたこと)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(答えを聞いたら、もう戻れない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも、聞かずに後悔したくない)');","KWA();","EEN('label7');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
