local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('居間に、重たい空気が流れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。なんて声をかけたら)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、あの……。');","KWA();","EEN('label2');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
