local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('月明かりの下で、馬が小さく鼻を鳴らした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この屋敷が、俺の城……)');","KWA();","NAM('$OWNER');","NAR('勝手な言い分なのに、その言葉はなぜか胸の\n奥に静かに残った。');","KWA();","EEN('label7');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
