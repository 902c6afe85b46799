local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('本当、ですか……！');","KWA();","NAM('$OWNER');","NAR('思わず大きな声が出て、編集部の何人かがこ\nちらを振り返った。');","KWA();","NAM('ゼンブロート');","MES('勘違いしないで。ここで手を抜いたら、すぐ\nに取り消すから。');","KWA();","NAM('$OWNER');","NAR('口調は冷たいのに、編集長の目元は、ほんの\n少しだけ緩んでいた。');","KWA();","NAM('ゼンブロート');","MES('話は終わり。仕事に戻りなさい。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
