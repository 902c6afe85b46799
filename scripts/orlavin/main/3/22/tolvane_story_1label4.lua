local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f7_lg_r.png","chara/qk_d_man4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('セスマイア');","MES('うちの家主に、何してくれてんだ、てめえ！');","KWA();","EEN('label5');"] ]]
function story_1100030022()
	setupResource(a)
	startScript(b)
end
story_1100030022()
