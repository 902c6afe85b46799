local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('駅までの道を、私はいつになく早足になって\nいた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
