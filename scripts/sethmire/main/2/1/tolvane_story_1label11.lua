local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言うだけ言って、私はもう一度、頭から布団\nをかぶって背を向けた。');","KWA();","EEN('label12');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
