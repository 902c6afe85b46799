local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その言葉が終わらないうちに、セスマイアさ\nんが身を乗り出してきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ど、どうかしましたか？');","KWA();","EEN('label5');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
