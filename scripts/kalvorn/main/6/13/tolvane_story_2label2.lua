local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('帰り道、カルヴォルンさんは、私の企画の話\nを最後まで黙って聞いてくれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(背中に、この人のぬくもりがある)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あと何回、こうしてそばにいられるんだろ\nう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(考えたくない。でも、数えてしまう)');","KWA();","NAM('$OWNER');","NAR('川風に冷えた体を、私はそっとその胸に預け\nた。');","KWA();","EEN('NULL');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
