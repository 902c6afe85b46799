local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('どれくらい経っただろう。');","KWA();","NAM('$OWNER');","NAR('部屋の戸が、小さく叩かれた。');","KWA();","NAM('オルラヴィン');","MES('……$FIRSTNAMEさん、起きてる？');","KWA();","NAM('オルラヴィン');","MES('少しだけ、外を歩かない？');","KWA();","NAM('オルラヴィン');","MES('君に、話しておきたいことがあるんだ。');","KWA();","EEN('NULL');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
