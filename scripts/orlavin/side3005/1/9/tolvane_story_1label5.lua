local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(渡す相手は、目の前にいるのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日になったら、ちゃんと言える……？)');","KWA();","NAM('$OWNER');","NAR('私はエプロンの裾を、ぎゅっと握りしめた。');","KWA();","EEN('label6');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
