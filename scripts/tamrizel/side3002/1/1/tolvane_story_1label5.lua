local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('昨夜も遅くまで、あの方の部屋には灯りがつ\nいていた。また原稿を書いていたのだろう。');","KWA();","EEN('label6');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
