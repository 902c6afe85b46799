local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('週の半ば、水曜日の夜。');","KWA();","NAM('$OWNER');","NAR('夕食の片づけもお風呂も済ませて、家の中は\n少しずつ静かになっていく。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
