local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('よかった。二階の物干し台で待っているね。\n夜風が冷たいから、暖かくしておいで。');","KWA();","EEN('label8');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
