local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_01a_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('その、お二人はお知り合いなんですよね？\u3000\nずっと前から？');","KWA();","NAM('カルヴォルン');","MES('知り合いも何も、こいつとは長い付き合いで\nな。腐れ縁というやつだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(仲がいいのか悪いのか……二人のことが、\nよくわからない)');","KWA();","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
