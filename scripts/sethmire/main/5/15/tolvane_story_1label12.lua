local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('……ったく。寿命が縮んだぜ。');","KWA();","NAM('セスマイア');","MES('客は蓮司がうまくなだめてる。ここなら、誰\nにも聞かれねえ。');","KWA();","EEN('label13');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
