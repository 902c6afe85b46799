local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間の明かりの下に、着物姿のみんなが並ん\nで座っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まるで、本当にお城の人たちみたい)');","KWA();","EEN('label10');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
