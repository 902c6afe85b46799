local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ずるいです。そんな聞き方……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('否なんて、言えるわけないじゃないですか。');","KWA();","NAM('カルヴォルン');","MES('ならば、決まりだ。');","KWA();","NAM('カルヴォルン');","MES('今日からお前は、俺のものだ。');","KWA();","CSK('51');","EEN('NULL');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
