local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s024_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('わっ……！');","KWA();","NAM('$OWNER');","NAR('車が大きく揺れて、止まった。窓の外に、明\nかりのともった大きな屋敷が見えた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
