local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(言えない……！\u3000昔のお侍さんが四人も家\nにいるなんて)');","KWA();","NAM('$OWNER');","NAR('その時、一台のタクシーがビルの前に滑り込\nんできた。');","KWA();","EEN('label6');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
