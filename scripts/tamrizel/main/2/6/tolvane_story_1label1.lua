local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(思ったより遅くなっちゃった……タムリゼ\nルさん、怒ってるかな)');","KWA();","NAM('$OWNER');","NAR('重たいレジ袋を両手に提げて、私はそっと玄\n関のドアを開けた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
