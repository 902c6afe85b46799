local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('そんなに怖い顔をして、珍しいね。');","KWA();","NAM('セスマイア');","MES('とぼけんな。お前、何か隠してるだろ。');","KWA();","NAM('オルラヴィン');","MES('隠してる？\u3000僕が？');","KWA();","NAM('セスマイア');","MES('家主さんの部屋にいたって話してから、ずっ\nと変だぜ。');","KWA();","EEN('label14');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
