local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('みんなの視線が、なぜか私とタムリゼルさん\nのあいだを行き来した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ……この流れって)');","KWA();","EEN('label8');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
