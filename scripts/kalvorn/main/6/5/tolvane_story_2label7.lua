local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f10c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城の砲術で、弾の落ちる先を読む術です。');","KWA();","NAM('タムリゼル');","MES('足りぬ算術は、この世の書物で補いました。\n図書館というところは、実に便利です。');","KWA();","NAM('タムリゼル');","MES('言葉より、図にしたほうが早いでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('図、ですか？');","KWA();","EEN('label8');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
