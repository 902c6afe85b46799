local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_r.png","chara/qk_01_f7_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('ゼンブロート');","MES('……泣いている部下の前で、言い争う趣味は\nないわ。');","KWA();","NAM('ゼンブロート');","MES('$LASTNAMEさん。その人を連れて、今すぐここ\nを出なさい。');","KWA();","NAM('$OWNER');","NAR('その時、編集部の入り口のほうから、重い足\n音がいくつも近づいてきた。');","KWA();","EEN('NULL');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
