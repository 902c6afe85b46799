local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんが出ていったあと、私はし\nばらく布団の上で胸を押さえていた。');","KWA();","NAM('$OWNER');","NAR('夢の名残の寂しさと、今の騒ぎ。鼓動が速い\nのは、どちらのせいだろう。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
