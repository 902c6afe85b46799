local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('おいおい、次に転んだら、またこいつの腕の\n中に逆戻りだぞ？');","KWA();","NAM('セスマイア');","MES('……にしても、一日中家の中じゃ、退屈で死\nんじまいそうだな。');","KWA();","NAM('セスマイア');","MES('それにさ、ここが昔とは違う時代だって話、\n正直まだピンとこねえんだよ。');","KWA();","EEN('label2');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
