local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言われて切り株をのぞくと、幹の芯が黒ずん\nで、うろになっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当だ……。ただ斬りたかったわけじゃな\nいんだ)');","KWA();","EEN('label6');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
