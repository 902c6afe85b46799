local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('次の瞬間、タムリゼルさんは刀を抜き、その\n切っ先をカルヴォルンさんへ向けていた。');","KWA();","EEN('label8');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
