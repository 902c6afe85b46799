local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s129_t3.jpg","chara/qk_01bb_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('好きにせよ。お前の隣は、俺の居場所でもあ\nる。');","KWA();","NAM('カルヴォルン');","MES('歩く速さくらい、お前に合わせてやる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の言葉、ずっと覚えていよう)');","KWA();","NAM('$OWNER');","NAR('夜風が、私たちのあいだを静かに吹き抜けて\nいった。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
