local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e3_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんの、お嫁さんにしてくださ\nい。');","KWA();","NAM('カルヴォルン');","MES('確かに、聞いた。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、私を抱きしめたまま、\n目を細めて笑った。');","KWA();","NAM('$OWNER');","NAR('朝の光の中で、その笑顔が、今までにないほ\nどまぶしく見えた。');","KWA();","EEN('NULL');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
