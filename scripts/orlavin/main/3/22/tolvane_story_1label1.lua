local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_d_man4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","SWA('1');","NAM('金髪の男');","MES('ふざけやがって……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、危ない！');","KWA();","EEN('label2');"] ]]
function story_1100030022()
	setupResource(a)
	startScript(b)
end
story_1100030022()
