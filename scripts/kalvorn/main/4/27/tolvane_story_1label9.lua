local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('戸口で編集長に一礼したカルヴォルンさんと\n並んで、私は編集部をあとにした。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100040027()
	setupResource(a)
	startScript(b)
end
story_1100040027()
