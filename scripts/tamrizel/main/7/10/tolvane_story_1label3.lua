local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('引き戻された指先から、雨のしずくが一つ、\n落ちた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あと指一本分、伸ばしてくれたらよかった\nのに)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
