local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長はふっと笑って、窓の外へ視線を逃が\nした。');","KWA();","EEN('label11');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
