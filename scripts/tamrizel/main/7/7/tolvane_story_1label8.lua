local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差し出された手を取ると、タムリゼルさんは\n黙って私を居間へ導いた。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
