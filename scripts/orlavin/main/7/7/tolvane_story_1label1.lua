local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s108_t3_l.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('夜空を引き裂くように、雷鳴がとどろいた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
