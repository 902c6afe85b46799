local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('机の脇に腰を下ろして、二つの杯にお酒を注\nいだ。');","KWA();","EEN('label12');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
