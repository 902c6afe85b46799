local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('何が起きたのか、私の目には見えなかった。');","KWA();","NAM('$OWNER');","NAR('気づいたときには、三人の男が地面に倒れて\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嘘……。ほんの一瞬で……？)');","KWA();","EEN('label8');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
