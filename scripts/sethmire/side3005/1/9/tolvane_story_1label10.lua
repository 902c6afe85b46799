local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは仕上がったチョコレートを\n型ごと箱に収めて、ふたをした。');","KWA();","NAM('$OWNER');","NAR('冷蔵庫の扉を閉めると、ぱたん、と小さな音\nがした。');","KWA();","EEN('label11');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
