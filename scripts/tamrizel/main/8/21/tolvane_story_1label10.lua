local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('さあ、どうでしょうね。');","KWA();","NAM('タムリゼル');","MES('$LASTNAME殿……お戯れを。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だって、さっきから私ばかりドキドキしてる\nんですもん。');","KWA();","NAM('タムリゼル');","MES('それは、私とて同じことです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……好きに、決まってるじゃないですか。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの手が、そっと私の頬に添え\nられた。');","KWA();","NAM('タムリゼル');","MES('……目を、閉じてください。');","KWA();","EEN('label11');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
