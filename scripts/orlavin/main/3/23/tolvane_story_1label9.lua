local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おいおい、見せつけてくれるねえ。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEの鞄と傘は、俺が持ってやる。さっ\nさと行くぞ。');","KWA();","EEN('label10');"] ]]
function story_1100030023()
	setupResource(a)
	startScript(b)
end
story_1100030023()
