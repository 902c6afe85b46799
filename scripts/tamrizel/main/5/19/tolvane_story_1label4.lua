local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……止まった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今のが、タムリゼルさんが言ってた兆しな\nの……？)');","KWA();","NAM('$OWNER');","NAR('喉がからからに渇いて、私はそっと部屋を抜\nけ出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お水を飲んだら、少しは落ち着くかも)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
