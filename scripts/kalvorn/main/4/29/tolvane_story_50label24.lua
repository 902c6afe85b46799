local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(もう一度、聞きたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の言葉を、ちゃんと胸に刻みたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞き間違いじゃないって、確かめたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……もう一度、言ってください。');","KWA();","NAM('カルヴォルン');","MES('ならば、よう聞いておけ。俺が欲しいのは、\nお前だ。');","KWA();","CSK('51');","EEN('NULL');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
