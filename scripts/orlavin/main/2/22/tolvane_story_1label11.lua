local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('榊さんの提案で、私たちは駅前のタクシー乗\nり場へ向かった。');","KWA();","NAM('$OWNER');","NAR('帰りの時間と重なったせいか、乗り場には短\nい列ができている。');","KWA();","EEN('label12');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
