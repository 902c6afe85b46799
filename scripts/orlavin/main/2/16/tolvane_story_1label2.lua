local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('私は部屋を飛び出そうと、戸に手をかけた。\nその時――');","KWA();","EEN('label3');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
