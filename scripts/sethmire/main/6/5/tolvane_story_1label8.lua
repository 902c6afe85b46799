local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct219.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……よう。おかえり。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、ここにいた)');","KWA();","EEN('label9');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
