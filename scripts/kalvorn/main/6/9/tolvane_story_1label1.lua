local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s118_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('――翌日の夜。駅前の通りは、日曜の人出で\nにぎわっていた。');","KWA();","NAM('$OWNER');","NAR('編集長に呼び出されたのは、その通りに面し\nたレストランだった。');","KWA();","NAM('$OWNER');","NAR('榊さんも一緒だと聞いて、少しだけほっとし\nた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
