local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言われるまま、そのすぐ隣に腰を下ろす。');","KWA();","NAM('$OWNER');","NAR('みんなが意味ありげに目を見交わしたのは、\n気づかなかったことにした。');","KWA();","EEN('label3');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
