local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('な、何ですか、これ……！？');","KWA();","NAM('$OWNER');","NAR('居間いっぱいに、一万円札がひらひらと舞っ\nていた。');","KWA();","EEN('label10');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
