local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('そっと扉を開けると、灯りの消えた部屋に\n$FIRSTNAMEの寝息が聞こえた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ん……お味噌汁、もうすぐ……。');","KWA();","EEN('label12');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
