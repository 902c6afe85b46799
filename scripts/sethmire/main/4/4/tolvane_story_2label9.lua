local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('なんとなく気になって、私は二階のベランダ\nへ出てみた。');","KWA();","NAM('$OWNER');","NAR('街灯の下の道を、金の刺繍の派手な上着が駆\nけていくのが見える。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、気をつけて……。');","KWA();","NAM('$OWNER');","NAR('聞こえるはずもないのに、セスマイアさんは\n一度だけ振り返って、大きく手を振った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見えてたんだ……)');","KWA();","NAM('$OWNER');","NAR('胸の奥に沈んでいた重たいものが、いつの間\nにか少し軽くなっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日も、頑張ろう)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
