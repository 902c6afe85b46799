local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct51.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(泣いちゃだめ。ここは会社なんだから)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……でも、やっと書けた、私の言葉だった\nのに)');","KWA();","NAM('$OWNER');","NAR('床に散らばった紙の切れ端に、『私の城は』\nの一行が見えた。');","KWA();","NAM('$OWNER');","NAR('その一枚から目をそらして、私はほかの切れ\n端を拾い集めた。');","KWA();","EEN('NULL');"] ]]
function story_1100040022()
	setupResource(a)
	startScript(b)
end
story_1100040022()
