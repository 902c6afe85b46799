local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('三人がそれぞれの箱を手に居間を出ていき、\n紙袋には最後の一箱が残った。');","KWA();","NAM('$OWNER');","NAR('私はそれを胸に抱えて、オルラヴィンさんの\n前に立った。');","KWA();","EEN('NULL');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
