local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その夜、会社を出ると、ビルの前に見慣れた\n人影があった。');","KWA();","EEN('label2');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
