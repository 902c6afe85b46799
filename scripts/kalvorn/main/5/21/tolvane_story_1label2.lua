local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('改札を抜けると、駅前のロータリーには、も\nう人影もまばらだった。');","KWA();","EEN('label3');"] ]]
function story_1100050021()
	setupResource(a)
	startScript(b)
end
story_1100050021()
