local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct235.jpg"],"sounds":["sound/qk_02_07H_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('四百年は長えな。君が生まれるのは、俺が死\nんで、ずっとあとだ。');","KWA();","NAM('セスマイア');","MES('それでも、同じ土の上で、同じ空を見てる。\nそう思うと、不思議と寂しくねえんだ。');","KWA();","STO('0');","EEN('label8');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
