local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('数日ぶりの編集部は、何も変わっていないよ\nうに見えた。');","KWA();","NAM('$OWNER');","NAR('私の机も、荷物を運び出した時のまま残され\nている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……戻って、きたんだ。');","KWA();","NAM('$OWNER');","NAR('机の上には、誰かが置いてくれた一輪挿しの\n花があった。');","KWA();","NAM('$OWNER');","NAR('小さな花が、窓から入る風に揺れている。');","KWA();","EEN('label7');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
