local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、迷子になって困ってるんじゃ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この辺りの道なんて、右も左もわからない\nはずなのに)');","KWA();","EEN('label2');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
