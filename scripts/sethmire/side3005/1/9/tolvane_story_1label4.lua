local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは息を詰めて、苺の粒をひと\nつずつチョコレートの上に載せていく。');","KWA();","NAM('$OWNER');","NAR('刀を握るときと同じくらい、真剣な目だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの日の指の傷、まだ治りきってないのに)');","KWA();","EEN('label5');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
