local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct155.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……！');","KWA();","NAM('$OWNER');","NAR('雨音にかき消されそうな声で、私はその名前\nを呼んでいた。');","KWA();","EEN('label2');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
