local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e3_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('どちらからともなく、唇が重なった。');","KWA();","NAM('$OWNER');","NAR('光の中で、ほかには何も聞こえなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","EEN('label9');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
