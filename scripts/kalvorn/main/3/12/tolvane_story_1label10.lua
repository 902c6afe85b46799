local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間の明かりをつけると、オルラヴィンさん\nが温め直した夕飯を運んできてくれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……いただきます。');","KWA();","EEN('NULL');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
