local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(続き、聞きそびれちゃった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、こうしてみんなで笑っていられるな\nら、それでいいのかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(二人で食べる分のお弁当、いつか、きっと\n作ろう)');","KWA();","NAM('$OWNER');","NAR('満開の桜の下、セスマイアさんのぼやきと、\nみんなの笑い声がいつまでも響いていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
