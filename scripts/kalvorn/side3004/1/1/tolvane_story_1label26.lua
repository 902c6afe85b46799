local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g45_s013_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('手首を引かれて、気づけば私は、カルヴォル\nンさんの隣に横たわっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。恥ずかしくて、顔が上げられ\nない)');","KWA();","NAM('$OWNER');","NAR('すぐ横で、カルヴォルンさんが満足そうに目\nを閉じる。');","KWA();","EEN('label27');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
