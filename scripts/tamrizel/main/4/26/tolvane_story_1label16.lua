local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('背中に、ひんやりとした芝の感触。');","KWA();","NAM('$OWNER');","NAR('目を開けると、眼鏡の外れたタムリゼルさん\nの顔が、すぐそこにあった。');","KWA();","EEN('label17');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
