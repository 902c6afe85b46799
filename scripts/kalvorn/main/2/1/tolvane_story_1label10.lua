local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f6_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルン。朝から女人の寝所に押し入る\nのは、感心しませんね。');","KWA();","NAM('カルヴォルン');","MES('タムリゼルか。悪いのは、いつまでも起きぬ\nこやつのほうだ。');","KWA();","NAM('タムリゼル');","MES('言い分はわかりました。ですが、ひとまず部\n屋を出なさい。');","KWA();","EEN('label11');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
