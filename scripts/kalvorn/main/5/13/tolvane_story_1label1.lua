local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、廊下の奥から、控えめな足音が近づ\nいてきた。');","KWA();","EEN('label2');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
