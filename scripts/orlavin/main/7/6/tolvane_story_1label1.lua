local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('突き当たりの戸を、私はそっと叩いた。');","KWA();","NAM('カルヴォルン');","MES('……入れ。');","KWA();","NAM('$OWNER');","NAR('低い声に背中を押されるように、私は戸を開\nけた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
