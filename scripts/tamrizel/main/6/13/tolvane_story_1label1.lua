local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('今日の分は、ここまでにしよう。');","KWA();","EEN('label2');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
