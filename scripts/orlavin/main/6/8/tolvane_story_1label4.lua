local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('世界、本当に元に戻りかけてるんですね。');","KWA();","NAM('$OWNER');","NAR('電車の窓の外を、日本語の看板が流れていっ\nた。');","KWA();","EEN('label5');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
