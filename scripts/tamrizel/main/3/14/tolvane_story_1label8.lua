local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('僕は、家主さんが着ているような、やわらか\nい布のものがいいな。');","KWA();","NAM('オルラヴィン');","MES('淡い色が好きなんだ。春の空みたいな色。');","KWA();","NAM('オルラヴィン');","MES('ああ、でも、蓮司の見立てなら何でも似合う\n気がするね。');","KWA();","NAM('榊');","MES('相変わらず、人を乗せるのがお上手ですね。');","KWA();","EEN('label9');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
