local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('言うが早いか、セスマイアさんは居間を飛び\n出していった。');","KWA();","NAM('$OWNER');","NAR('廊下を駆ける足音が遠ざかったと思ったら、\nすぐにまた、どたどたと戻ってくる。');","KWA();","EEN('label23');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
