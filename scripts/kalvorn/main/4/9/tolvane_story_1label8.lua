local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct43.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夜はみんなでテレビの前に並んで、画面に映\nる何もかもに大騒ぎする。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
