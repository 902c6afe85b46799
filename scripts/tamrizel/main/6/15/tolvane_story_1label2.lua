local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg","chara/qk_04cc_sup.png","chara/qk_04_f19c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(このまま、時が止まればいいのに)');","KWA();","NAM('$OWNER');","NAR('どれくらい、そうしていただろう。');","KWA();","NAM('$OWNER');","NAR('窓の外から、虫の声がかすかに聞こえる。');","KWA();","EEN('label3');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
