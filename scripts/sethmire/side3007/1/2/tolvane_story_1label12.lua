local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ようやく床に足がついて、私はほっと息をつ\nいた。');","KWA();","NAM('$OWNER');","NAR('ソファに座ると、みんなの顔がよく見える。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そういえば、川沿いの桜並木が見ごろだっ\nてニュースで言ってたっけ)');","KWA();","EEN('label13');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
