local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/white.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('目の前が、真っ白に焼けた。');","KWA();","NAM('$OWNER');","NAR('体じゅうを、あの嵐の夜と同じしびれが駆け\n抜けていく。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
