local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんに連れられて電車を乗り継\nぎ、着いた先は海辺の公園だった。');","KWA();","NAM('$OWNER');","NAR('水平線の向こうへ、大きな夕日がゆっくりと\n沈んでいく。');","KWA();","EEN('label2');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
