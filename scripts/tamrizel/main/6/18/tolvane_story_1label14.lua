local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('玄関の戸を閉めても、胸のざわめきは消えな\nかった。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
