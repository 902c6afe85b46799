local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct185.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('ねえ、笑って。君の笑った顔が、僕はいちば\nん好きなんだ。');","KWA();","NAM('オルラヴィン');","MES('どこにいても、僕はずっと君の味方だよ。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
