local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('叩かれるのを覚悟して、私はぎゅっと目をつ\nぶった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あれ？\u3000いつまで経っても、痛くない)');","KWA();","NAM('$OWNER');","NAR('代わりに、すぐそばで衣擦れの音がして、ほ\nのかな温もりが寄ってくる。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
