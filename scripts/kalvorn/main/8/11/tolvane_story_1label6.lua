local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('止まったエレベーターの中を、ガラス越しの\n稲光が、時折青白く照らした。');","KWA();","EEN('label7');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
