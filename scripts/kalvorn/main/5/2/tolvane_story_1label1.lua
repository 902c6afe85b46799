local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('――乾いた破裂音が、夜の住宅街に響き渡っ\nた。');","KWA();","NAM('$OWNER');","NAR('どこかの家で犬が吠え立て、窓の明かりがひ\nとつ、またひとつと灯っていく。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
