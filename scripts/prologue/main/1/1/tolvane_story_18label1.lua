local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お、おはようございます……？');","KWA();","NAM('$OWNER');","NAR('おそるおそる、居間の入り口から中をのぞき\n込む。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
