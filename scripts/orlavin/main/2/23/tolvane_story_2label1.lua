local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……なんだか、まだ顔が熱い)');","KWA();","NAM('$OWNER');","NAR('赤くなった頬を隠したくて、私は車道のほう\nへ視線をそらした。');","KWA();","EEN('label2');"] ]]
function story_1100020023()
	setupResource(a)
	startScript(b)
end
story_1100020023()
