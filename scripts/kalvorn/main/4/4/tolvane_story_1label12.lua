local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ありがたき幸せ、にございます。');","KWA();","NAM('$OWNER');","NAR('時代劇で覚えた言い回しで、私はうやうやし\nく頭を下げてみせた。');","KWA();","NAM('$OWNER');","NAR('一拍おいて、カルヴォルンさんの肩が小さく\n震え始める。');","KWA();","EEN('label13');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
