local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は散らばったお札を踏まないように気をつ\nけながら、箱を抱えて階段を駆け上がった。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
