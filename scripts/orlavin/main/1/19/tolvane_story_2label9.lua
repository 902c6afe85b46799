local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e1_3.jpg"],"sounds":["sound/qk_03_01_13.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('……困らせたかな。でも、嫌じゃなかったの\nなら嬉しい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、嫌じゃなくて……その、急すぎます！');","KWA();","NAM('$OWNER');","NAR('頬に残った感触が、いつまでも消えてくれな\nかった。');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
