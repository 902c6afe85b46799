local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま戻りました。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
