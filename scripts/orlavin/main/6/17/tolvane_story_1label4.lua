local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。空は晴れていたけれど、風は少し湿っ\nていた。');","KWA();","NAM('$OWNER');","NAR('テレビの天気予報が、台風の接近を告げてい\nる。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
