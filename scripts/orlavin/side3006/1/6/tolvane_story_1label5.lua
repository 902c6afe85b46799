local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s006_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは懐から小さな紙を取り出\nして、何かを確かめている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(メモ……？\u3000何が書いてあるんだろう)');","KWA();","EEN('label6');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
