local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(せめて、仕事だけはちゃんとしなきゃ。今\n日は、企画書の締め切りなんだから)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
