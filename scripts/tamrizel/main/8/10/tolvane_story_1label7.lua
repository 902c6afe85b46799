local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私の手を放すなり、タムリゼルさんは抜いた\n刀の切っ先をカルヴォルンさんへ向けた。');","KWA();","EEN('label8');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
