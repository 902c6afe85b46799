local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('お前らまで乗っかるな！\u3000大体、箱は人を噛\nまねえ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんまで、冗談に乗るなんて思\nわなかった)');","KWA();","EEN('label5');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
