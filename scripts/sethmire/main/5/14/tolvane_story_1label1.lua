local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('皆の者、今宵はよう集まってくれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、あんなに大勢の前で、\n少しも臆していない)');","KWA();","NAM('$OWNER');","NAR('広間じゅうの視線が、カルヴォルンさん一人\nに注がれていた。');","KWA();","EEN('label2');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
