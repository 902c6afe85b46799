local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('しばらくして、タムリゼルさんがぽつりと口\nを開いた。');","KWA();","EEN('label3');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
