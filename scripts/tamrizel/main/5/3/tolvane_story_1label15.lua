local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は小さくうなずいて、手の中の茶碗を畳に\n置こうとした。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
