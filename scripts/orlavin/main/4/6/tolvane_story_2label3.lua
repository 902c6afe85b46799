local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('駅のホームで抱き寄せられた私を、行き交う\n人たちがちらちらと振り返る。');","KWA();","EEN('label4');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
