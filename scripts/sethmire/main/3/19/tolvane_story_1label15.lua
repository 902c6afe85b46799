local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f8_lg_l.png","chara/qk_04ca_lg_r.png","chara/qk_04_f9_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('……ふん。くだらねえ。俺は、そんな約束は\nしねえよ。');","KWA();","NAM('タムリゼル');","MES('約束していただかなくても結構です。覚えて\nおいてくだされば、それで。');","KWA();","EEN('label16');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
