local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct50.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('ゼンブロート');","MES('次の号は、別の人に書いてもらうわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長……！');","KWA();","NAM('$OWNER');","NAR('目の前で、ゲラが真っ二つに裂かれた。');","KWA();","NAM('$OWNER');","NAR('二つが四つに、四つが八つに。');","KWA();","NAM('$OWNER');","NAR('二晩かけて築いた私の城が、紙くずになって\n床へ落ちていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やめて、ください……。');","KWA();","EEN('label6');"] ]]
function story_1100040022()
	setupResource(a)
	startScript(b)
end
story_1100040022()
