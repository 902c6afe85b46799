local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e3_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('もう、離さないでください……。');","KWA();","NAM('カルヴォルン');","MES('言われずとも。');","KWA();","NAM('カルヴォルン');","MES('二度と、離すものか。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、私を抱きしめたまま、\n目を細めて笑った。');","KWA();","NAM('$OWNER');","NAR('朝の光の中で、その笑顔が、今までにないほ\nどまぶしく見えた。');","KWA();","EEN('NULL');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
