local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('しばらく、二人とも黙っていた。');","KWA();","NAM('$OWNER');","NAR('冬の陽だまりが、足元の芝をやわらかく照ら\nしている。');","KWA();","EEN('label5');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
