local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('Hello?\u3000……あ、はい、$LASTNAMEです。');","KWA();","EEN('label5');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
