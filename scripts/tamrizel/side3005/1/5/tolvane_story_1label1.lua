local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('夜の十一時過ぎ。みんなが部屋に引き上げた\nのを確かめて、私は台所に立った。');","KWA();","EEN('label2');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
