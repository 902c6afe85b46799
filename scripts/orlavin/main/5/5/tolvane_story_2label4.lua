local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(電車でも、企画書から目を離さなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あれ、会社の前がなんだか騒がしい)');","KWA();","NAM('$OWNER');","NAR('近づいてみると、ビルの前に大勢の人が詰め\nかけていた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
