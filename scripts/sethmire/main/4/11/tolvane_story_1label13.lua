local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('靴のかかとを踏んだまま、私は玄関の戸を体\nごと押し開けた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お願いです、行かないで……！');","KWA();","EEN('NULL');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
