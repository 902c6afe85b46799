local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct144.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('昨日の朝、目を覚ましたとき、すぐそばで私\nを見つめていた、あの穏やかな笑顔。');","KWA();","EEN('NULL');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
