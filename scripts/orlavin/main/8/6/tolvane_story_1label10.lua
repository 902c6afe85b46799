local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('食卓に、しばらく誰も口を開かない時間が流\nれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……それなら、なおさら、今夜はたくさん食\nべてください。');","KWA();","EEN('label11');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
