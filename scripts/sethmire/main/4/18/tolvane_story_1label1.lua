local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('息を切らしながら、私は夕暮れの公園へ駆け\n戻った。');","KWA();","EEN('label2');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
