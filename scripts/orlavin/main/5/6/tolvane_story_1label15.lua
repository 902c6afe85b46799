local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman4_lg_r.png","chara/qk_d_man_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('男性社員');","MES('She\\'s our new boss.');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(新しい、編集長……？)');","KWA();","EEN('NULL');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
