local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('私はそっと目を閉じた。');","KWA();","EEN('label12');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
