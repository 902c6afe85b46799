local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('皆さん、今日はお仕事の話し合いがあるんで\nすか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんたちのお仕事のこと、私、\nあまり知らなくて。');","KWA();","EEN('label2');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
