local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんは、ここに骨を埋める覚\n悟だって。強い人だな)');","KWA();","EEN('label15');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
