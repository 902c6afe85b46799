local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('結局、会社を出られたのは夜の九時を過ぎて\nからだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(早く帰るつもりだったのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日の夜には、もうあの人はいない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人と過ごせる残りの時間は、一日だっ\nて……ううん、一時間だって、無駄にしたく\nないのに)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
