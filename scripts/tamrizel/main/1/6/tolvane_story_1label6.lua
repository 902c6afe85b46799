local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん。これを見てください。');","KWA();","NAM('$OWNER');","NAR('城跡の写真を探し出して、私はカルヴォルン\nさんの目の前にスマホを差し出した。');","KWA();","EEN('label7');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
