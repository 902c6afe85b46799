local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(い、今の音……台所のほうから！？)');","KWA();","NAM('$OWNER');","NAR('慌てて立ち上がった拍子に、なぜか、あの人\nの顔がふっと頭に浮かんだ。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
