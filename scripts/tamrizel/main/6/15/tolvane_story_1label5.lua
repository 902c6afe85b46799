local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('大きな背中が、びくりと震える。');","KWA();","NAM('$OWNER');","NAR('どれくらい、そうしていただろう。');","KWA();","NAM('$OWNER');","NAR('窓の外を、夜風が通り過ぎていく音がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(離れたくない……)');","KWA();","EEN('label6');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
