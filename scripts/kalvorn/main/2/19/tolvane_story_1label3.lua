local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('「夜分遅くにすみません。$LASTNAMEさん、い\nらっしゃいますか」');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この声……まさか)');","KWA();","EEN('label4');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
