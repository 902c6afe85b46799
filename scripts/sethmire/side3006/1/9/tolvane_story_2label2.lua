local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s019_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('やがて電車は、家の最寄り駅にゆっくりと滑\nり込んだ。');","KWA();","NAM('$OWNER');","NAR('改札を抜けると、足元から二人の影が長く伸\nびていた。');","KWA();","EEN('NULL');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
