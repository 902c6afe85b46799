local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。何度目かの目覚ましの音で、私は布団\nから跳ね起きた。');","KWA();","NAM('$OWNER');","NAR('時計の針は、いつも起きる時刻を三十分も過\nぎていた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
