local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f7c_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('三つ数えるうちに放さねば、撃ちます。');","KWA();","NAM('セスマイア');","MES('へっ、そんなおもちゃで何ができるって……\nぶっ！');","KWA();","EEN('label10');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
