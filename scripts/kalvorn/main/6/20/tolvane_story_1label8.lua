local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('しばらくのあいだ、雨の音だけが浴室に響い\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんに言えなかったのは、そのこ\nとだったんですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(生きよと言われて、この人は、ここで生き\nてきた)');","KWA();","EEN('label9');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
