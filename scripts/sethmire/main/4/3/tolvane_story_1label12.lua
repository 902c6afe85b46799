local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('震える指で、壁のスイッチを押した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、誰ですか！？');","KWA();","EEN('label13');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
