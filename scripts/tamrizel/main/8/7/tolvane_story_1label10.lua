local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(いけない。こんなこと、考えちゃだめだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(笑って送り出すって、決めたんだから)');","KWA();","EEN('NULL');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
