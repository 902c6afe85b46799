local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私の背中を、カルヴォルンさんの広い胸が受\nけ止めていた。');","KWA();","EEN('label5');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
