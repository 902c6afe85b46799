local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('刻んだチョコをボウルに移して、湯せんにか\nける。');","KWA();","NAM('$OWNER');","NAR('その間も、カルヴォルンさんはへらや型を手\nに取っては、しげしげと眺めていた。');","KWA();","EEN('label7');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
