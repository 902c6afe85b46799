local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('祖母が使っていたこの和室には、今も仏壇が\n静かに置かれている。');","KWA();","NAM('$OWNER');","NAR('座布団を二枚並べて、私たちは向かい合わせ\nに腰を下ろした。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
