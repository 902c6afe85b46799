local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('いつもの明るい声とは違う、穏やかな響き。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私のほうこそ、ありがとうございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんが気づかなかったら、今年\nも桜を見ないまま春が過ぎてたかも)');","KWA();","EEN('label5');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
