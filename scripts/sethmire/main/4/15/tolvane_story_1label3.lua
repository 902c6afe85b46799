local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集部の人たちは遠巻きに、ひそひそとささ\nやき合っていた。');","KWA();","EEN('label4');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
