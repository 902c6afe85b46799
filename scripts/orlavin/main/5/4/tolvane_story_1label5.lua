local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_lg_r.png","chara/qk_01_f10_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('何すんだよ、大将！');","KWA();","NAM('カルヴォルン');","MES('口が軽い。軍の機密を、食卓でべらべらと漏\nらすな。');","KWA();","NAM('セスマイア');","MES('機密って……ここには家主さんしかいねえだ\nろ。');","KWA();","EEN('label6');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
