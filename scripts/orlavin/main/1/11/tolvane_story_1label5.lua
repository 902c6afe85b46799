local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('昼休み。私はお弁当も持たずに、別館にある\n榊さんの編集部を訪ねた。');","KWA();","EEN('label6');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
