local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('玄関に入ると、廊下の奥で声が飛び交ってい\nた。');","KWA();","NAM('オルラヴィン');","MES('「タムリゼル、そっちの端を、もう少し上げ\nて！」');","KWA();","NAM('タムリゼル');","MES('「こうですか。……いえ、これでは傾いてし\nまいます」');","KWA();","NAM('カルヴォルン');","MES('何の騒ぎだ、これは。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(居間のほうから……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんと、タムリゼルさんの声\nだ)');","KWA();","EEN('label10');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
