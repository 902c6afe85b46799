local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('翌朝。まぶたの裏が明るい。日はもう、ずい\nぶん高く昇っているらしい。');","KWA();","NAM('$OWNER');","NAR('私はゆっくりと目を開けた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
