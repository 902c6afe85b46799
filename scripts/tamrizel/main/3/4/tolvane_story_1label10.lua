local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あ、あの、ちょっと、人を探していて……。');","KWA();","NAM('$OWNER');","NAR('制服姿のお巡りさんは、私の顔と、私の来た\n道とをじっと見比べた。');","KWA();","EEN('label11');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
