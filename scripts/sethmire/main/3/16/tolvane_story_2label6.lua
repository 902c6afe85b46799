local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('止める間もなく、セスマイアさんは土手を駆\nけ上がっていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょ、ちょっと、セスマイアさん！？\u3000待っ\nてください！');","KWA();","EEN('NULL');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
