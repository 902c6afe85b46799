local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('その時、背後で何か重いものが落ちるような\n音がした。');","KWA();","EEN('label14');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
