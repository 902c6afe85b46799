local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは傘を手に取ると、嵐の中\nへ出ていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(仲直り……できるかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ううん、しなきゃ。榊さんとも約束したん\nだから)');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
