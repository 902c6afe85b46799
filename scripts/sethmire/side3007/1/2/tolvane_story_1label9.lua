local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('三人の視線が、いっせいに私たちに突き刺さ\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お、思った以上に恥ずかしい……！)');","KWA();","EEN('label10');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
