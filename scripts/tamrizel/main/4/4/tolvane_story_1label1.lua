local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('翌朝。門の外では、すずめがにぎやかに鳴い\nていた。');","KWA();","NAM('$OWNER');","NAR('夜中まで原稿に向かっていた私は、机に突っ\n伏したまま眠ってしまったらしい。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
