local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct10.jpg","chara/qk_02ab_up.png","chara/qk_02_f2a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('空が……裂けていく！？\u3000何かに引きずり込\nまれるぞ！');","KWA();","EEN('label13');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
