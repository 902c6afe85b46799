local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qkeve1010_pro1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('まぶたを開けて最初に見るのは、彼の顔。');","KWA();","NAM('$OWNER');","NAR('明日は、誰が起こしに来てくれる？');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
