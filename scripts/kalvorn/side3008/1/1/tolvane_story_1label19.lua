local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(もう……。どうなっても知らないから)');","KWA();","NAM('$OWNER');","NAR('覚悟を決めて筆を握り、最初の一画を引いて\nみる。');","KWA();","EEN('label20');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
