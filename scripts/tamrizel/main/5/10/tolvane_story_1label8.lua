local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん！？\u3000どうして、こんなとこ\nろに？');","KWA();","EEN('label9');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
