local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君の声が、聞こえたからだよ。');","KWA();","NAM('オルラヴィン');","MES('約束しただろう、必ず駆けつけるって
。');","KWA();","NAM('$OWNER');","NAR('あの人は、いつものように柔らかく笑った。');","KWA();","EEN('label13');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
