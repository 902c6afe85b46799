local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……そんな聞き方、ずるいです。');","KWA();","NAM('$OWNER');","NAR('答えたとたん、抱きしめる腕に、ぎゅっと力\nがこもった。');","KWA();","NAM('$OWNER');","NAR('私たちのまわりを、しゃぼん玉がゆっくりと\n漂っていた。');","KWA();","CSK('51');","EEN('NULL');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
