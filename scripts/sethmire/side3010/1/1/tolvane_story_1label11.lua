local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ぱちん、と音がして、部屋が暗闇に沈んだ。');","KWA();","NAM('$OWNER');","NAR('ドアの閉まる音と、廊下を遠ざかっていく足\n音。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さて、私も寝よう。明日は早起き……早起\nき？)');","KWA();","EEN('label12');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
