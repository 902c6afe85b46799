local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('腕を組んだまま大通りを抜けて、私たちは駅\n前のデパートにたどり着いた。');","KWA();","EEN('label2');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
