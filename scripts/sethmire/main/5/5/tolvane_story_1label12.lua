local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('明かりを消して布団に潜り込んだとたん、枕\n元のスマホが震えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……セスマイアさん？)');","KWA();","EEN('NULL');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
