local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('開かれたページの隅には、見覚えのある小さ\nな囲み記事。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(柊の名前が載っていた、あのページだ……)');","KWA();","EEN('label4');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
