local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('主は娘の隣に、拳ひとつ分の間を空けて腰を\n下ろした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すう、すう……。');","KWA();","EEN('label27');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
