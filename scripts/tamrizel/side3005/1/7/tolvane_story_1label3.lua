local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(夜食じゃないんだけど……まあ、いいか)');","KWA();","NAM('$OWNER');","NAR('私は小鍋に湯を張り、刻んだチョコを湯せん\nにかけた。');","KWA();","NAM('$OWNER');","NAR('隣では、味噌汁の出汁の香りが立ちのぼって\nいる。');","KWA();","EEN('label4');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
