local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct35.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(コラムを書いた夜、あの人は朝まで、私の\nそばで見ていてくれた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(借り物の刀で勝てる戦はない。あの声が、\n今も耳に残ってる)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
