local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんの指が、ゆっくりとリボンを\nほどいていく。');","KWA();","NAM('$OWNER');","NAR('箱の中には、色とりどりのマカロンが並んで\nいた。');","KWA();","EEN('NULL');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
