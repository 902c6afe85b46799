local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(まずは、写真を見てもらおう)');","KWA();","NAM('$OWNER');","NAR('朝ごはんの片づけを済ませると、私はスマホ\nを手に居間の真ん中へ進み出た。');","KWA();","EEN('label2');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
