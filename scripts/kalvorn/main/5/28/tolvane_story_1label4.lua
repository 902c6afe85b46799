local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s003_t10.jpg","chara/qk_03ba_lg_r.png","chara/qk_03_f4_lg_r.png","chara/qk_02ba_lg_l.png","chara/qk_02_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('上の部屋だ。家主さんが危ない。');","KWA();","NAM('セスマイア');","MES('行くぞ、オルラヴィン！');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100050028()
	setupResource(a)
	startScript(b)
end
story_1100050028()
