local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('戸の向こうで、足音がそそくさと遠ざかって\nいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の……絶対、ゆうべの相談と関係あるよ\nね)');","KWA();","NAM('$OWNER');","NAR('残されたのは、私と、妙に上機嫌なカルヴォ\nルンさんだけだった。');","KWA();","EEN('NULL');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
