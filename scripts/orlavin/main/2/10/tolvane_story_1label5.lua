local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('企画書を出し終えて会社を出たのは、夜の九\n時を回った頃だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(すっかり遅くなっちゃった。みんな、夕ご\nはんはどうしたかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんに、今日のことを早く話\nしたいな)');","KWA();","NAM('$OWNER');","NAR('家の前の路地に差しかかったところで、私は\n足を止めた。');","KWA();","NAM('$OWNER');","NAR('門の前に人影が二つ。何やら、言い争うよう\nな声が聞こえてくる。');","KWA();","NAM('$OWNER');","NAR('一人は背の高い男の人。もう一人は……お隣\nのコルダヴィルさん？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの……どうかしたんですか？');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
