local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('居間を出ていったかと思うと、すぐに何かを\n手にして戻ってくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ、従兄が昔遊んでいた水鉄砲……？)');","KWA();","EEN('label8');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
