local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――それから、数週間が過ぎた。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは毎晩のように榊さんと話\nし込み、昼間は町へ出かけていく。');","KWA();","NAM('$OWNER');","NAR('私のコラムは無事に載り、次の回の締め切り\nも、なんとか守ることができた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
