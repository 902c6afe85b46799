local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('売り場の真ん中で、私たちはいったん別れる\nことにした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それじゃ、一時間後に、上の階のショーウイ\nンドウの前で。');","KWA();","EEN('label16');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
