local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(町の様子……この前の、着物の話かな)');","KWA();","NAM('$OWNER');","NAR('私は、少し甘めの卵焼きを、ゆっくり味わっ\nた。');","KWA();","EEN('label4');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
