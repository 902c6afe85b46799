local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('次のひと振りで、大きなかけらがひとつ弾け\n飛んだ。');","KWA();","NAM('$OWNER');","NAR('かけらはまっすぐ、セスマイアさんの額に命\n中した。');","KWA();","EEN('label11');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
