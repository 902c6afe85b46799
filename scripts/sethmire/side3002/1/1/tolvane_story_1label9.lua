local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('朝の光が差し込んで、$FIRSTNAMEちゃんの寝床\nを照らす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……まぶしい……。');","KWA();","NAM('$OWNER');","NAR('ところが$FIRSTNAMEちゃんは、布団の山をさら\nに小さく丸めただけだった。');","KWA();","EEN('label10');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
