local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('城に戻って、三か月が過ぎた。');","KWA();","NAM('$OWNER');","NAR('縁側から見下ろす城下にも、少しずつ人の暮\nらしが戻りはじめている。');","KWA();","EEN('label20');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
