local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('どこへ行っておった。飢え死にさせる気か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、材料を買いに行ってたんです。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは座布団の上に、どっかり\nとあぐらをかいている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(機嫌が悪そう……お腹が空いてるのかな)');","KWA();","EEN('label8');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
