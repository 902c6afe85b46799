local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('城にいた頃、俺は城下の灯を守るために戦っ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('屋根の下の、人たちのために……。');","KWA();","NAM('カルヴォルン');","MES('この世に来て、もう守るものなど何もないと\n思っておった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","EEN('label6');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
