local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('顔を上げると、オルラヴィンさんが少し照れ\nたようにこちらを見ていた。');","KWA();","NAM('$OWNER');","NAR('畳に差す日の光が、その顔を淡く照らしてい\nる。');","KWA();","EEN('label17');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
