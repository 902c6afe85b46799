local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('けどよ、俺たち家臣四人が戻ったくらいで、\nそんなに変わるもんか？');","KWA();","NAM('セスマイア');","MES('城一つ落ちなかったって、国じゅうの着るも\nんまで変わるとは思えねえぜ。');","KWA();","EEN('label2');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()
