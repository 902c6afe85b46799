local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('裾をつかんだまま人波を抜けると、旗に囲ま\nれた一角で、みんなが手を振っていた。');","KWA();","EEN('label11');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
