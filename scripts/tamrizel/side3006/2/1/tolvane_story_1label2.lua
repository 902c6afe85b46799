local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言われるまま、私はもう一度ベッドの端に腰\nを下ろした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(隣に、座っちゃった……)');","KWA();","EEN('label3');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
