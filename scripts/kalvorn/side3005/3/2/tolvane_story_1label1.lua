local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('でも、カルヴォルンさんは、お部屋で待って\nいてください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('できあがったら、ちゃんと持っていきますか\nら。');","KWA();","EEN('label2');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
