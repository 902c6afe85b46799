local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差出人の欄には、聞いたこともない古い寺の\n名前が書かれていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お寺から……？');","KWA();","EEN('label3');"] ]]
function story_1100070014()
	setupResource(a)
	startScript(b)
end
story_1100070014()
