local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('最寄りの駅でホームに降りると、ぽつり、と\n冷たいものが頬に当たった。');","KWA();","NAM('$OWNER');","NAR('階段へ向かいかけた私は、ふと足を止めた。');","KWA();","EEN('label14');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
