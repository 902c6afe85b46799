local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは小さく首を振っただけで、\nそれ以上は何も言わなかった。');","KWA();","EEN('label6');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
