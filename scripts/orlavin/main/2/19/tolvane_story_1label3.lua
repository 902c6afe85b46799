local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('短くそう告げた編集長は、なぜか少しも嬉し\nそうではなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(特集に、私を……？\u3000榊さんが？)');","KWA();","EEN('label4');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
