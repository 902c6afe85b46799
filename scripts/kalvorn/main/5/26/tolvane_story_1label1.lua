local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……今度は、私にも守らせてください。あな\nたの城を。');","KWA();","EEN('label2');"] ]]
function story_1100050026()
	setupResource(a)
	startScript(b)
end
story_1100050026()
