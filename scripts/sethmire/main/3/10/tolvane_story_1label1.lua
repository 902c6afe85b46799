local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('もう定時……。今日は、これで失礼します。');","KWA();","NAM('$OWNER');","NAR('資料の整理とコピー取りだけで、一日が過ぎ\nてしまった。');","KWA();","EEN('label2');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
