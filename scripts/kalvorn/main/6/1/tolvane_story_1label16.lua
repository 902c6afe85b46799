local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('読めます。今宵の揺らぎも、読んだ刻限どお\nりに来ました。');","KWA();","NAM('タムリゼル');","MES('揺らぎの間合いは、日ごとに縮んでいます。\nその先に、道の開く日があるはずです。');","KWA();","EEN('label17');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
