local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('……準備、だと？');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんが、ぴたりと足を止める。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日のため……って、もしかして)');","KWA();","EEN('label14');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
