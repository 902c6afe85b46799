local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あやつのことは俺が見る。お前が案じたとこ\nろで、揺らぎは止まらぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは、そうですけど……。');","KWA();","NAM('カルヴォルン');","MES('タムリゼルは、己の弱みを人に見られるのを\n何より嫌う。');","KWA();","NAM('カルヴォルン');","MES('今宵はそっとしておいてやれ。それも情けと\nいうものだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ちゃんと、タムリゼルさんのことを考\nえてるんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかりました。');","KWA();","NAM('カルヴォルン');","MES('それに、お前には明日の戦が控えておろう。');","KWA();","EEN('label3');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
