local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('オルラヴィン。貴様には、この世の書物を任\nせる。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、床に散らばった雑誌を\nあごで示した。');","KWA();","NAM('カルヴォルン');","MES('我らが消えてから四百年間に何があったか、\n読み解けるだけ読み解け。');","KWA();","EEN('label12');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
