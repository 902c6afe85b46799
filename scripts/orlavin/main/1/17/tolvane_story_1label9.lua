local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('ベランダに出ると、ひんやりとした空気が頬\nを撫でた。');","KWA();","NAM('$OWNER');","NAR('寝静まった通りを、大きな月が青白く照らし\nている。');","KWA();","EEN('label10');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
