local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(もう朝……。なんだか、すごくよく眠れた\n気がする)');","KWA();","NAM('$OWNER');","NAR('寝返りを打とうとして、すぐ隣にある温もり\nに気づいた。');","KWA();","EEN('label5');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
