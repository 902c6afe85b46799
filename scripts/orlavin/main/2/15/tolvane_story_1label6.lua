local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('心配いらないよ。この時代の道具にも、少し\nずつ慣れてきたからね。');","KWA();","EEN('label7');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
