local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s108_t3_l.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('――その時、塔の真上で、空が裂けるような\n雷鳴が轟いた。');","KWA();","EEN('label12');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
