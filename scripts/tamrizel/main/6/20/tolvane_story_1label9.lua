local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そういえば、ここしばらく、時々目が回るよ\nうな気がしていたんだ。');","KWA();","NAM('オルラヴィン');","MES('家が揺れたように感じて、ふと見ると、何か\nが少し違っている。');","KWA();","NAM('オルラヴィン');","MES('あれは、もしかして……。');","KWA();","EEN('label10');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
