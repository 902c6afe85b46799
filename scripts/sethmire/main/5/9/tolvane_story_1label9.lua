local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。会社の玄関をくぐると、ちょうど編集\n長がエレベーターを待っていた。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
