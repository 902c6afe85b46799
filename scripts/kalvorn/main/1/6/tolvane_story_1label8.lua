local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('なあなあ、俺は？\u3000俺は何をすればいい？');","KWA();","NAM('カルヴォルン');","MES('セスマイア。貴様は屋敷の内と外を隈なく検\n分せよ。');","KWA();","NAM('カルヴォルン');","MES('抜け道、隠れ場所、近くの道筋。すべて頭に\n入れておけ。');","KWA();","EEN('label9');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
