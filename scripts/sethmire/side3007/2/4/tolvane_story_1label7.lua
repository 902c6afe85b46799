local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ためらう私をせかすように、目の前の背中が\n揺れる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……もう、今日は何度驚かされたかわから\nない)');","KWA();","EEN('label8');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
