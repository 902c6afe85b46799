local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('飯のあとも、箱の中は人だらけだな！');","KWA();","NAM('$OWNER');","NAR('夕食のあと、私たちは居間に集まってテレビ\nを囲んでいた。');","KWA();","EEN('label3');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
