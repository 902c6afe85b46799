local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――編集部。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('失礼します。編集長、お呼びでしょうか。');","KWA();","EEN('label5');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
