local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct133.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('少し固いおにぎりを前に、この人が「無理に\n褒めずともよろしい」と言った朝。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
