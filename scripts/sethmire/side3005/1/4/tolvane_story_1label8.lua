local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その夜、晩ごはんの片づけを済ませて、私は\nもう一度台所に立った。');","KWA();","NAM('$OWNER');","NAR('みんなが居間でくつろいでいる今のうちに、\nこっそり始めたいことがある。');","KWA();","EEN('NULL');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
