local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('編集部に着くと、編集長はもう自分の席にい\nた。');","KWA();","NAM('$OWNER');","NAR('机の上には、昨日私が渡されたのと同じ辞令\nの写しが置かれている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長。少し、お時間をいただけますか。');","KWA();","EEN('label8');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
