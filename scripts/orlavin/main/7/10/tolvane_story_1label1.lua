local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('どれくらい、そうしていただろう。');","KWA();","NAM('カルヴォルン');","MES('「雷は城跡の上に落ちておる。道は、あちら\nで開くぞ。参れ！」');","KWA();","NAM('$OWNER');","NAR('階下から響いた声に、私は窓辺へ駆け寄り、\n雨戸を開けた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
