local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんをどうにか部屋の外へ追い\n出して、ようやく着替えを済ませた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう、入ってもいいですよ。');","KWA();","EEN('label2');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
