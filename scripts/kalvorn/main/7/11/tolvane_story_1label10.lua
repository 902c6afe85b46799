local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……誰も、いないんだ。');","KWA();","NAM('$OWNER');","NAR('明かりの消えた居間は、こんなに広かっただ\nろうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべまで、ここにみんながいたのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんの笑い声も、オルラヴィン\nさんの鼻歌も)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの、あの偉そうな声も)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('みんな、帰っちゃったんだ……。');","KWA();","NAM('$OWNER');","NAR('膝から力が抜けて、私はその場にぺたんと座\nり込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嫌だ……こんなの……。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
