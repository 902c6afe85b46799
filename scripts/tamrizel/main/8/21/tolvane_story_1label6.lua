local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('好きです。タムリゼルさんのことが、誰より\nも。');","KWA();","NAM('$OWNER');","NAR('振り向いてそう告げると、あの人は驚いたよ\nうに目を見開いた。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの手が、そっと私の頬に添え\nられた。');","KWA();","NAM('タムリゼル');","MES('……目を、閉じてください。');","KWA();","EEN('label7');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
