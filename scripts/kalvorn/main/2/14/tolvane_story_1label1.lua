local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('話が終わる頃には、夜の風がすっかり冷たく\nなっていた。');","KWA();","NAM('カルヴォルン');","MES('冷えてきたな。中へ入るぞ、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。お風呂も、出がけに予約しておいたか\nら沸いてるはずです。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
