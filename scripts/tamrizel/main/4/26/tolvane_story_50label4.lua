local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夜の町をひと回りして、私たちは庭へ戻って\nきた。');","KWA();","NAM('$OWNER');","NAR('月はまだ、屋根の上で私たちを見下ろしてい\nた。');","KWA();","EEN('label5');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
