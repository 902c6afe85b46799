local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ピンポーン。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……こんな時間に、誰だろう。');","KWA();","EEN('label10');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
