local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('祖母の和室に、お客として招かれるなんて、\nなんだか不思議な気分だった。');","KWA();","NAM('$OWNER');","NAR('仏壇の前に座布団を並べて、私たちは向かい\n合って座った。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
