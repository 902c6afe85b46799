local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct177.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その言葉が、胸の奥に深く沈んでいく。');","KWA();","NAM('$OWNER');","NAR('一瞬、足元の砂が揺れた気がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今のも、揺らぎ……？)');","KWA();","EEN('label5');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
