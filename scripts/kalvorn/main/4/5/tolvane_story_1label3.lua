local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct38.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('おそるおそる目を開けると、カルヴォルンさ\nんの顔が、吐息のかかるところにあった。');","KWA();","NAM('$OWNER');","NAR('長い指先が、私の顎をそっとすくい上げてい\nる。');","KWA();","NAM('カルヴォルン');","MES('……目を閉じよと言うたはずだが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(な、何……これ……)');","KWA();","EEN('label4');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
