local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s023_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('四百年前。嵐の夜を越えて落ちずに残った城\nの、ある春の朝のこと。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
