local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('よかった。実はね、君のために夕餉を用意し\nておいたんだ。台所へおいで。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
