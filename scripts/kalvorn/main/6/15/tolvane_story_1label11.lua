local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct66.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('おかえり、$FIRSTNAME。夜食、温めてあるよ。');","KWA();","EEN('label12');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
