local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな住宅街で、いったい何を見回るんだ\nろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日、榊さんから聞きました。会社のこと。');","KWA();","NAM('カルヴォルン');","MES('そうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごいです。本当に、この時代で一家を興す\nんですね。');","KWA();","NAM('カルヴォルン');","MES('言うたであろう。俺はこの屋敷から、天下を\n取ってみせる、と。');","KWA();","EEN('label6');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
