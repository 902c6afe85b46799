local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。家の前の道には、まだ夜明けの冷たさ\nが残っていた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
