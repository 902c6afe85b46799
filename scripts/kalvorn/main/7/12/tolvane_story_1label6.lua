local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct81.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの、字だ)');","KWA();","NAM('$OWNER');","NAR('読み始めると、耳の奥に、あの人の低い声が\n響いた。');","KWA();","NAM('$OWNER');","NAR('まるで、すぐそばで読み聞かせてくれている\nように。');","KWA();","EEN('label7');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
