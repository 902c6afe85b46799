local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('話し合いが終わって布団に入っても、なかな\nか寝つけなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんのせいだなんて、そんな\nはずない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべ話してくれたのは、あの人の大切な\n過去なのに)');","KWA();","NAM('$OWNER');","NAR('部屋の戸が、小さく叩かれる音がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな時間に……？)');","KWA();","NAM('オルラヴィン');","MES('……僕だよ。入ってもいいかな。');","KWA();","EEN('label9');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
