local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('宴が終わって、家がすっかり寝静まった頃。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
