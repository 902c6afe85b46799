local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('床に腰を下ろしたカルヴォルンさんの視線を\n背中に感じながら、私は画面に向き直った。');","KWA();","EEN('NULL');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
