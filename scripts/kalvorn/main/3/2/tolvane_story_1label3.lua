local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ……！');","KWA();","NAM('$OWNER');","NAR('突然、卓を打つ鋭い音が響いて、湯のみがか\nたかたと跳ねた。');","KWA();","EEN('label4');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
