local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('夜分にすみません、カルヴォルンさん。少し\nだけ、お邪魔してもいいですか？');","KWA();","EEN('label9');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
