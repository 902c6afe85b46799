local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('遠くで、宴の楽団が、ゆるやかな曲を奏で始\nめた。');","KWA();","NAM('$OWNER');","NAR('私たちはしばらく、手をつないだまま夜空を\n見上げていた。');","KWA();","NAM('$OWNER');","NAR('星は少なかったけれど、それで十分だった。');","KWA();","NAM('$OWNER');","NAR('この人の手を、二度と離さない。心の中で、\nそう誓った。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
