local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(帰る日まで……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その日が来たら、タムリゼルさんは、カル\nヴォルンさんたちと一緒に帰ってしまう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私のいない、四百年前の世界へ)');","KWA();","NAM('$OWNER');","NAR('夜空には、雲の切れ間から細い月がのぞいて\nいた。');","KWA();","NAM('$OWNER');","NAR('家の中の明かりが、一つ、また一つと消えて\nいく。');","KWA();","NAM('$OWNER');","NAR('別れの日が少しずつ近づいてくる足音を、私\nは聞いた気がした。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
