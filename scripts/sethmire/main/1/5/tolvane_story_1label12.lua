local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f1_sup.png"],"sounds":["sound/qk_02_01_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('俺たちは、どこの誰ともわからない男だ。そ\nれでも君は追い出さなかった。');","KWA();","NAM('セスマイア');","MES('刀を持った男が四人だぞ？\u3000普通なら、怖く\nて逃げ出してるところだ。');","KWA();","STO('0');","EEN('label13');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
