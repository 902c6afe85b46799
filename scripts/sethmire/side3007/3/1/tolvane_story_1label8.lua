local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('最後に鋭い一瞥を残して、タムリゼルさんは\nカルヴォルンさんのあとを追っていった。');","KWA();","NAM('$OWNER');","NAR('二人の背中は、すぐに人混みの向こうへ見え\nなくなる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行っちゃいましたね。');","KWA();","EEN('label9');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
