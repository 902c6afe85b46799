local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('下がっておれ、$FIRSTNAME。こやつは撃たぬ。');","KWA();","NAM('カルヴォルン');","MES('タムリゼル。聞きたいことがあるのなら、聞\nけ。');","KWA();","NAM('カルヴォルン');","MES('答えられることなら、答えてやる。');","KWA();","NAM('カルヴォルン');","MES('ただし、その鉄砲を下ろしてからにせよ。');","KWA();","EEN('label12');"] ]]
function story_1100040031()
	setupResource(a)
	startScript(b)
end
story_1100040031()
