local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなに丁寧に謝られると、なんだか調子\nが狂っちゃう)');","KWA();","NAM('$OWNER');","NAR('廊下の向こうから、居間の騒がしい声がかす\nかに聞こえてくる。');","KWA();","EEN('label3');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
