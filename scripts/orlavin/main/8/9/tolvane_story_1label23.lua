local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e3_5.jpg"],"sounds":["sound/qk_03_07SH_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('聞かせて。君の言葉で。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行きます。オルラヴィンさんの行くところな\nら、どこへでも。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('仕事も、あの家も、大切です。でも、いちば\nん大切なのはあなたなんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おばあちゃんの家は、きっと榊さんが守って\nくれます。');","KWA();","NAM('$OWNER');","NAR('言いながら、自分でも驚くほど心は静かだっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから、連れていってください。');","KWA();","NAM('$OWNER');","NAR('その言葉ごと、きつく抱きしめられた。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label24');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
