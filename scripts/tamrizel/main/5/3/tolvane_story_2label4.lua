local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('茶碗を傾けると、ほろ苦さが喉の奥に広がっ\nていく。');","KWA();","NAM('$OWNER');","NAR('目を閉じると、思い出したくないことが胸に\nよみがえる。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
