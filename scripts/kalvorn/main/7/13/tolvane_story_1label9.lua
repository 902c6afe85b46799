local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('編集部に着くと、私の机の上に、一通の封筒\nが置かれていた。');","KWA();","EEN('NULL');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
