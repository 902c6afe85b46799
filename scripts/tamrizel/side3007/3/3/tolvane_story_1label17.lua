local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('少し前を歩く背中を、慌てて追いかける。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どこに行くんだろう)');","KWA();","NAM('$OWNER');","NAR('川の音が遠ざかり、道の両側に、桜の木が並\nびはじめる。');","KWA();","EEN('label18');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
