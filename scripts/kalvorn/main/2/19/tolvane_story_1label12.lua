local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ある戦のあと、忽然と姿を消した男だ。討ち\n死にしたものと、皆が思っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんな……榊さんは、もう何年も前から会\n社にいるはずなのに)');","KWA();","EEN('NULL');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
