local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('それだけ、と言うその声は、いつもより、ど\nこか柔らかかった。');","KWA();","NAM('$OWNER');","NAR('軽やかな音とともに、エレベーターの扉が開\nく。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040028()
	setupResource(a)
	startScript(b)
end
story_1100040028()
