local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('部屋へ向かうと、オルラヴィンさんが当然の\nような顔で後ろを歩いてきた。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
