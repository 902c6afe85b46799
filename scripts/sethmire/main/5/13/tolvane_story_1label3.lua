local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('宴をここまで仕立てたのは、セスマイアだ。');","KWA();","NAM('カルヴォルン');","MES('あやつは、口は悪いが、人の懐に飛び込むの\nがうまい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんらしいですね。');","KWA();","NAM('カルヴォルン');","MES('ふん。本人には言うなよ。つけあがる。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、ほんの少しだけ口元を\nゆるめた。');","KWA();","EEN('label4');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
