local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('背中に担いだ細長い包みから出てきたのは、\n物干し竿ほどもある長い旗だった。');","KWA();","NAM('$OWNER');","NAR('白い布には、墨で大きく「花見の陣」と書か\nれている。');","KWA();","EEN('NULL');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
