local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('温かい布団に潜り込んで、私はもう一度、夢\nの中へ沈んでいった。');","KWA();","EEN('label6');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
