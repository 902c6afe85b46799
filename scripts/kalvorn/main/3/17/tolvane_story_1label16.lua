local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。');","KWA();","NAM('$OWNER');","NAR('振り返らなくても、そこにいるのがわかる。\nそれだけで、指先に力が戻ってくる。');","KWA();","EEN('label17');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
