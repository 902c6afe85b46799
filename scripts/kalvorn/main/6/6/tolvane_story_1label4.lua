local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f10c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('宴の夜の揺らぎは、この算術で読んだとおり\nに来ました。');","KWA();","NAM('タムリゼル');","MES('同じ算術で先を読めば、波の重なる日は、そ\nう遠くありません。');","KWA();","NAM('タムリゼル');","MES('刻限を読み切るには、まだ日が要ります。');","KWA();","EEN('label5');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
