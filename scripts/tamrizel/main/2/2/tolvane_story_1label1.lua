local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('まどろみの中で、誰かに呼ばれた気がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ん……もう、朝……？');","KWA();","EEN('label2');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
