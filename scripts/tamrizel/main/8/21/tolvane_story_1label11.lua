local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('月の光の下で、私たちの唇は、静かに重なっ\nた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
