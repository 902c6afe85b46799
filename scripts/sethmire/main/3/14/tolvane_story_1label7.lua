local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('照れくさそうに頭をかくセスマイアさんに笑\nいかけて、私は玄関のほうへ向き直った。');","KWA();","EEN('label8');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
