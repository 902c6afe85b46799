local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('俺は$FIRSTNAMEの前髪をそっと払い、その額に\n唇を寄せた。');","KWA();","NAM('$OWNER');","NAR('触れた肌は、寝起きの温もりをそのまま残し\nている。');","KWA();","EEN('label22');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
