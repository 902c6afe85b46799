local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('目を閉じても、よみがえるのは四人の笑い声\nばかりだった。');","KWA();","EEN('NULL');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
