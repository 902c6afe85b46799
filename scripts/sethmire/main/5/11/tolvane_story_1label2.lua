local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('その時、家の前で、けたたましい車の警笛が\n鳴り響いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！\u3000な、なんですか、今の音！？');","KWA();","EEN('label3');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
