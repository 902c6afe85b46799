local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('うむ。寝床は空いている部屋を使え。');","KWA();","NAM('カルヴォルン');","MES('セスマイア、オルラヴィン。貴様らも今宵は\nもう休め。夜駆けの罰だ。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
