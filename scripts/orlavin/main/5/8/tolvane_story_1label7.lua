local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('編集長');","MES('No private calls, Ms. $LASTNAME！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、すみません……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(怒られちゃった……)');","KWA();","EEN('label8');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
