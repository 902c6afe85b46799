local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言われるまま、その隣に腰かける。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは箱の中のチョコを、ひと\nつ、またひとつと口に運んでいった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何も言わずに、全部……)');","KWA();","EEN('label7');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
