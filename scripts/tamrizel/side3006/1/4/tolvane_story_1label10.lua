local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('タムリゼルさんは櫛を机に置いて冊子を取る\nと、ビリッと一枚を切り取った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、券が！');","KWA();","NAM('$OWNER');","NAR('その一片が、ぽんと私の手のひらにのせられ\nる。');","KWA();","EEN('label11');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
