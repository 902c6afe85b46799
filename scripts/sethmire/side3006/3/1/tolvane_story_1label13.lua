local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言われるまま、私はおそるおそるいちばん低\nい枝に足をかけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日、スカートじゃなくてよかった)');","KWA();","EEN('label14');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
