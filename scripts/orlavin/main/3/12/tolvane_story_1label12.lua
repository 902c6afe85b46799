local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男性社員');","MES('なあ$LASTNAME、もう聞いたか。新しいファッ\nション誌ができるらしいぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ファッション誌、ですか！？');","KWA();","NAM('男性社員');","MES('ああ。社内で編集部員を集めるって噂だ。お\n前、前から行きたがってただろ。');","KWA();","NAM('男性社員');","MES('詳しいことは、そのうち上から話があるって\nさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(新しいファッション誌。もしかしたら、私\nにも……)');","KWA();","EEN('label13');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
