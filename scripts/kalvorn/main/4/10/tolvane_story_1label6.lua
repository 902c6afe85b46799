local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('目が覚めたか、$FIRSTNAME。');","KWA();","NAM('カルヴォルン');","MES('先のことを案じるのは、俺と軍師殿に任せて\nおけ。');","KWA();","NAM('カルヴォルン');","MES('お前の役目は、明日の戦に勝つこと。それだ\nけを考えよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……さっきは叩かなかったくせに。でも、目\nは覚めました。');","KWA();","EEN('label7');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
