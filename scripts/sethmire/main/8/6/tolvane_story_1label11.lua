local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('はっとして、私は顔を上げた。');","KWA();","NAM('$OWNER');","NAR('朝の光が差し込む居間には、誰の姿もない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の声……空耳？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ううん、確かに聞こえた。すぐそばで)');","KWA();","NAM('$OWNER');","NAR('窓の外、庭のほうから、かすかに土を踏む音\nがした。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
