local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社を出ると、夜のビルの窓明かりが、やけ\nにまぶしく見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日も、一行も書けなかった)');","KWA();","NAM('$OWNER');","NAR('記事を任せてもらえない日が、もう何日も続\nいている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このままじゃ、書き方まで忘れちゃいそう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……帰ろう。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
