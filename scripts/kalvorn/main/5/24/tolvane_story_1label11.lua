local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s003_t10.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f2_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('編集長にも、お声がけしたんだ。');","KWA();","NAM('ゼンブロート');","MES('榊くんに、しつこく誘われたのよ。');","KWA();","NAM('ゼンブロート');","MES('柊カルヴォルンが何者なのか、この目で確か\nめたくてね。');","KWA();","NAM('ゼンブロート');","MES('$LASTNAMEさん、あなたも今夜は、仕事を忘れ\nて楽しみなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長が、こんなところに……)');","KWA();","EEN('label12');"] ]]
function story_1100050024()
	setupResource(a)
	startScript(b)
end
story_1100050024()
