local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('オルラヴィンさんの腕をつかむと、私は人だ\nかりの間をすり抜けて走り出した。');","KWA();","NAM('$OWNER');","NAR('ビルの間の細い路地に飛び込んで、やっと足\nを止めた。');","KWA();","EEN('label11');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
