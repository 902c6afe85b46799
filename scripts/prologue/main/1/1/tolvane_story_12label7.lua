local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんたちは窓を乗り越えて、一\n人ずつ庭へ降りていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ちょっと、窓から出ないで……！)');","KWA();","NAM('$OWNER');","NAR('雨脚はいつしか弱まり、濡れた庭木の葉が、\n窓明かりに光っていた。');","KWA();","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
