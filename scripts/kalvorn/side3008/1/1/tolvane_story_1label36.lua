local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(心を込めて……。何て書こう)');","KWA();","NAM('$OWNER');","NAR('あの人の手のぬくもりが残る筆で、私は真新\nしい半紙に、最初の一文字を書き始めた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
