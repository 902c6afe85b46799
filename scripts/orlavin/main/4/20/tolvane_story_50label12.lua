local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('気づけば、私はあの人に腕を回していた。');","KWA();","NAM('$OWNER');","NAR('何か言わなければと思うのに、うまく言葉に\nならない。');","KWA();","NAM('$OWNER');","NAR('ただ、少しでもこの人の寂しさが埋まればい\nいと願った。');","KWA();","NAM('$OWNER');","NAR('すると、オルラヴィンさんは小さく笑って、\n私の額にこつんと額を寄せた。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
