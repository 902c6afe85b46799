local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('縁側へ上がっていく背中を、私は小走りで追\nいかけた。');","KWA();","EEN('label11');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
