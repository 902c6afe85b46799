local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('――出版社の前。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、留守番は大丈夫かな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんが、勝手に出かけたりし\nてないといいけど)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嵐の記録を調べる約束もしちゃったし)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ううん、まずは自分の仕事。昨日の遅れを\n取り戻さなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よし。今日は一日、よそ見はしないぞ)');","KWA();","NAM('$OWNER');","NAR('小さく拳を握ってビルを見上げると、後ろか\nら明るい声がかかった。');","KWA();","EEN('label2');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
