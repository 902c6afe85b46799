local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_02ca_lg_l.png","chara/qk_02_f4_lg_l.png","chara/qk_04aa_lg_r.png","chara/qk_04_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('……そうですか。');","KWA();","NAM('タムリゼル');","MES('家主殿に、文を残しなさい。皆、もう書きま\nした。');","KWA();","NAM('タムリゼル');","MES('黙って去っては、世話になったこの家に礼を\n欠きます。');","KWA();","EEN('label18');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
