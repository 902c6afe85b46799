local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('それと、もうひとつ。その夜、私は屋敷に残\nります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……タムリゼルさんは、来ないんですか？');","KWA();","EEN('label8');"] ]]
function story_1100050022()
	setupResource(a)
	startScript(b)
end
story_1100050022()
