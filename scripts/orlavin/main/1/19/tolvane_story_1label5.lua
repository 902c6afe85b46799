local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言い終わらないうちに、ふわりと肩を抱き寄\nせられた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ど、どうしよう……心臓の音、聞こえちゃ\nいそう)');","KWA();","NAM('$OWNER');","NAR('夜風の冷たさが、オルラヴィンさんの腕の温\nもりにかき消されていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今朝みたいに、突き飛ばしちゃいますよ？');","KWA();","EEN('label6');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
