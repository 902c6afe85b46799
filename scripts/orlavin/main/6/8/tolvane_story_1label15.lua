local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f6_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('じゃあ、俺は少しお邪魔するよ。ゆっくり休\nんでね。');","KWA();","NAM('セスマイア');","MES('家主さん、悪いな。');","KWA();","EEN('label16');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
