local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あれぇ、カルヴォルンさんが二人いる……。');","KWA();","NAM('$OWNER');","NAR('掲げられた瓶のラベルの隅に、「お酒」と小\nさく書いてある。');","KWA();","NAM('$OWNER');","NAR('桜のソーダと瓶がそっくりな、桜のお酒。セ\nスマイアさんが取り違えたらしい。');","KWA();","EEN('label2');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
