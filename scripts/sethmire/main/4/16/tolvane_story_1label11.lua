local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f4_lg_l.png","chara/qk_05ba_lg_r.png","chara/qk_05_f10_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('怖い？\u3000何がだよ。');","KWA();","NAM('榊');","MES('君の、そのまっすぐさがさ。');","KWA();","EEN('label12');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
