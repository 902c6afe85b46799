local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct69.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(向こうに行ったら、もう戻れないかもしれ\nない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(会社も、雑誌も、おばあちゃんの家も)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の城は、あの人のいるところだ)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
