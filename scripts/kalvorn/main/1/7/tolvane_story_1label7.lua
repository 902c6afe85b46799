local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('仕事が優先です。今日だって、本当なら朝か\nら出社する日なんですから。');","KWA();","NAM('カルヴォルン');","MES('出社とは何だ。俺を置いて、どこぞへ出かけ\nるということか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうです。働かないと、この家の暮らしも成\nり立たないんですよ。');","KWA();","NAM('カルヴォルン');","MES('……ふん。ならばその務めとやら、俺が改め\nて見定めてくれる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('とにかく、会社に電話だけさせてください！');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
