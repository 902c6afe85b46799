local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('帰りの電車は、いつもよりずいぶんと空いて\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、タムリゼルさん。カルヴォルンさんた\nちも、今日のことを知ってたんですか？');","KWA();","EEN('label6');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
