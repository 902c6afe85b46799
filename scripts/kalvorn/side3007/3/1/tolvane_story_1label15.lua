local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('重箱の並ぶ敷物に腰を下ろしかけて、私は目\nをまるくした。');","KWA();","NAM('$OWNER');","NAR('桜の幹のそばで、見覚えのある人が湯のみを\n手にしている。');","KWA();","EEN('label16');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
