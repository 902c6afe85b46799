local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん、ちょうどよかったわ。');","KWA();","NAM('ゼンブロート');","MES('みんなも、少し聞いてちょうだい。');","KWA();","NAM('$OWNER');","NAR('編集長の声に、編集部じゅうが手を止めた。');","KWA();","NAM('ゼンブロート');","MES('来年の春、うちの会社で新しいファッション\n誌を立ち上げることになったの。');","KWA();","NAM('ゼンブロート');","MES('その準備室に、$LASTNAMEさん、あなたを推薦\nしておいたわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……私を、ですか……！？');","KWA();","EEN('label4');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
