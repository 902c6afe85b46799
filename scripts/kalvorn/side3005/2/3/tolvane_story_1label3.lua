local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんはボウルを両手で持ち上げ、\n湯を張った鍋の上へ運んでいく。');","KWA();","EEN('label4');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
