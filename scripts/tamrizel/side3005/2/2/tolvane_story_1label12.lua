local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(これ以上ここにいたら、泣いちゃう)');","KWA();","NAM('$OWNER');","NAR('私はサンダルをつっかけて、逃げるように庭\nへ出た。');","KWA();","EEN('NULL');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
