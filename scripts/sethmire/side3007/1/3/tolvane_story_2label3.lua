local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家を出て、十五分ほど。川沿いの土手の上に\nは、満開の桜がどこまでも続いていた。');","KWA();","EEN('label4');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
