local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('自分の声で、はっと目が覚めた。カーテンの\n隙間から、明るい朝の光が差している。');","KWA();","NAM('$OWNER');","NAR('……夢で、よかった。そう思いながら寝返り\nを打った、その時。');","KWA();","EEN('NULL');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
