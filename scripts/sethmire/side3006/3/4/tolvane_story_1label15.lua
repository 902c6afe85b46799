local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('腕の力が、少しだけゆるむ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。顔が、上げられない)');","KWA();","NAM('$OWNER');","NAR('夕焼けの光が、部屋いっぱいに差し込んでい\nた。');","KWA();","EEN('label16');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
