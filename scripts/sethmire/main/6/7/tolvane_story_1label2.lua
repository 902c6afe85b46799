local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s028_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社の近くの喫茶店で、私は榊さんと向かい\n合っていた。');","KWA();","EEN('label3');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
