local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('そして有無を言わせず、廊下の奥へと歩き出\nした。');","KWA();","EEN('NULL');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
