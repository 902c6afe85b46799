local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あれから数日。下書きが、やっと半分)');","KWA();","NAM('$OWNER');","NAR('パソコンを閉じると、私は急いで帰り支度を\nした。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
