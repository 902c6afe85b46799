local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('今日のお出かけを切り出したのは、数日前の\n朝のことだ。');","KWA();","NAM('$OWNER');","NAR('庭で水やりをしているオルラヴィンさんに、\n思いきって声をかけたのだ。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
