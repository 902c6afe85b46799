local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('聞き返すと、彼はすっと目をそらした。その\n耳の先が、じわじわと赤くなっていく。');","KWA();","EEN('label6');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
