local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……よし。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私は、私の仕事をする。それが、カルヴォ\nルンさんの言っていた餞だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人たちが安心して帰れるように)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
