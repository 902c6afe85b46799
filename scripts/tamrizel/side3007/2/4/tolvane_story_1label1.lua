local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('隣に腰を下ろすと、頭上の枝から、花びらが\nひとひら落ちてきた。');","KWA();","EEN('label2');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
