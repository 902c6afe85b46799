local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('寝癖のついた頭をかきながら、セスマイアさ\nんは呆れ顔で私たちを見比べている。');","KWA();","EEN('label3');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
