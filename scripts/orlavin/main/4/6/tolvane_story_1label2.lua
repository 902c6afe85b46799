local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('背の高い後ろ姿が、人波の中に見え隠れして\nいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見失っちゃう。急がなきゃ)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
