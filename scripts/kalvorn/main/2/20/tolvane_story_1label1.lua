local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('玄関に、痛いほどの沈黙が落ちた。');","KWA();","NAM('$OWNER');","NAR('誰も、ひと言も発しようとしない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんが、四百年前のお城の軍師……？\u3000\nそんなこと、あるはずない)');","KWA();","EEN('label2');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
