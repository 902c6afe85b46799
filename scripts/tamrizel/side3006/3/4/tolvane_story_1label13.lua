local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('櫛と手紙を大事に抱えて、私はその背中を追\nいかけた。');","KWA();","NAM('$OWNER');","NAR('春の夕闇の中、二人分の足音が、家の明かり\nのほうへ続いていった。');","KWA();","EEN('NULL');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
