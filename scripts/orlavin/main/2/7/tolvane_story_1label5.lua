local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('朝っぱらから脅かしてやるなよ、オルラヴィ\nン。');","KWA();","NAM('セスマイア');","MES('占いなんてもんは、当たるも八卦、当たらぬ\nも八卦ってな。');","KWA();","EEN('label6');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
