local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('馬');","MES('ブルルッ……。');","KWA();","NAM('$OWNER');","NAR('庭のほうで、馬が小さく鼻を鳴らした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ごめんなさい。');","KWA();","EEN('label6');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
