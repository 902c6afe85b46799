local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01da_f19.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('カルヴォルン');","MES('死にに帰るのではない。');","KWA();","NAM('カルヴォルン');","MES('殿は、生きよと仰せになった。その命を、殿\nの御前で果たしたいのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(殿の前で……生きる)');","KWA();","NAM('カルヴォルン');","MES('四百年越しの返事だ。生きて、ここにおりま\nす、とな。');","KWA();","NAM('$OWNER');","NAR('その声は、少しだけ笑っているように聞こえ\nた。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME。お前のおかげで、そう思えるよう\nになった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなふうに言われたら、もう止められな\nい)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()
