local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s103_t3_l.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……セスマイアさん？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今、空の向こうから、あの人の声が聞こえ\nた気がした)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(好きだ、って。いつもの、あの大きな声で)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
