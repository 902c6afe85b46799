local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は傘を放り出して、嵐の中へ駆け出した。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
