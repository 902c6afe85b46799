local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(はあ……)');","KWA();","NAM('$OWNER');","NAR('庭の隅では、お馬さんがのんびりと草を食ん\nでいた。');","KWA();","NAM('$OWNER');","NAR('私はその首筋に、そっと額を押しつける。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('聞いてよ。チョコ、失敗しちゃった……。');","KWA();","EEN('label2');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
