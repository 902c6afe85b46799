local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct01.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('――土曜の夜。街は、週末の灯りにあふれて\nいた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050024()
	setupResource(a)
	startScript(b)
end
story_1100050024()
