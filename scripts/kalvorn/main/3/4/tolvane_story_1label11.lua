local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルン。揺らぎがこの方に引き寄せら\nれているのなら、');","KWA();","NAM('タムリゼル');","MES('帰る道の手がかりも、その揺らぎの中にある\nのかもしれません。');","KWA();","NAM('タムリゼル');","MES('私はそれを探ります。よろしいですね。');","KWA();","EEN('label12');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
