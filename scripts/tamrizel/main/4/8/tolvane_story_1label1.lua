local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('駅の向こうの市立図書館は、開館したばかり\nで、まだ人もまばらだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('郷土資料のコーナーは、二階の奥ですよね。');","KWA();","EEN('label2');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
