local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct10.jpg","chara/qk_03ab_up.png","chara/qk_03_f2a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('冗談じゃない……この光、まるで僕らを呼ん\nでいるみたいだ……！');","KWA();","EEN('label14');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
