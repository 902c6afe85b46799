local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、セスマイアさん。私、そろそろ……。');","KWA();","EEN('label3');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
