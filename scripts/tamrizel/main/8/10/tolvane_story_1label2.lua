local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私は、帰りませぬ。この世に残り、この方の\nおそばにおります。');","KWA();","NAM('$OWNER');","NAR('屋根裏の空気が、一瞬で凍りついた。');","KWA();","EEN('label3');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
