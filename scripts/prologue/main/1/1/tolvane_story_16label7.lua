local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('最初に案内したのは、階段を上がってすぐの\n部屋だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここは従兄が使っていた部屋です。今はもう\n家を出ているので。');","KWA();","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
