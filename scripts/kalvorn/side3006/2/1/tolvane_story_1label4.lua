local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('川面に映る夕日が、きらきらと揺れている。');","KWA();","NAM('$OWNER');","NAR('土手の上を、私たちは並んでゆっくりと歩い\nた。');","KWA();","NAM('$OWNER');","NAR('隣を行くカルヴォルンさんの影が、川原に長\nく伸びている。');","KWA();","EEN('label5');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
