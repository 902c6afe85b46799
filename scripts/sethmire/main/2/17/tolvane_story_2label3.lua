local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、曲がり角の向こうから、ゆっくりと\nした足音が近づいてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よかった、榊さんだ)');","KWA();","EEN('label4');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
