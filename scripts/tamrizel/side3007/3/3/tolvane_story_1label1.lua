local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夕暮れが近づいて、川べりの桜は、昼間とは\n違う淡い色に染まっていた。');","KWA();","EEN('label2');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
