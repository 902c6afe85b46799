local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんはそこで言葉を切り、すっ\nと身を引いて元の席に戻った。');","KWA();","EEN('label2');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
