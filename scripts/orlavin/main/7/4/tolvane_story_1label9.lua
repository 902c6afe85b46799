local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……急がなきゃ。電車が止まらないうちに。');","KWA();","NAM('$OWNER');","NAR('冷たい雨の中へ、そのまま門を駆け出した。');","KWA();","EEN('label10');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
