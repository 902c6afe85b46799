local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('そう言いかけたところで、声が震えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうして、ここがわかったんですか……？');","KWA();","EEN('label12');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
