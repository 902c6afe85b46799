local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('そんなの、言うまでもありません。');","KWA();","NAM('タムリゼル');","MES('言葉にしていただかねば、わかりませぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……好きです。大好きです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これで、いいですか？');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの手が、そっと私の頬に添え\nられた。');","KWA();","NAM('タムリゼル');","MES('……目を、閉じてください。');","KWA();","EEN('label9');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
