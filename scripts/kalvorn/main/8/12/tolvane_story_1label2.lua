local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('どれくらい経ったのだろう。');","KWA();","NAM('$OWNER');","NAR('気がつくと、私はエレベーターの床に倒れて\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……？');","KWA();","EEN('label3');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
