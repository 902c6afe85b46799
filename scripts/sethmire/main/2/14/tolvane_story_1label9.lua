local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('見上げた瞬間、塀の向こうの木の枝から、大\nきな影がひらりと飛び降りてきた。');","KWA();","NAM('$OWNER');","NAR('重さを感じさせない身のこなしで、その人は\n私の目の前にすとんと降り立った。');","KWA();","EEN('label10');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
