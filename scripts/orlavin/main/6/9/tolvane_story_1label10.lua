local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……はっきり、申し上げます。');","KWA();","NAM('タムリゼル');","MES('家主殿。オルラヴィンを、引き止めないでい\nただきたい。');","KWA();","NAM('タムリゼル');","MES('あの男が迷えば、世はまた揺れます。');","KWA();","NAM('タムリゼル');","MES('あなたの世も、我らの世も、元には戻りませ\nん。');","KWA();","EEN('label11');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
