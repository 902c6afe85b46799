local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_02e_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('今夜はもう寝ろよ、$FIRSTNAMEちゃん。手伝え\nることがあったら、明日言え。');","KWA();","NAM('セスマイア');","MES('(……ほんとは、もう少し話してたかったけ\nどな)');","KWA();","NAM('$OWNER');","NAR('明かりを消して、俺は$FIRSTNAMEちゃんの部屋\nをそっと出た。');","KWA();","FOU('0','0','0');","EEN('label19');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
