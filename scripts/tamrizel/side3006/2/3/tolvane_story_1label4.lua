local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ちらし寿司は、酢飯の加減がちょうどいい。');","KWA();","NAM('$OWNER');","NAR('唐揚げも、外はかりっと、中はふっくらして\nいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おいしい……！\u3000これ、どなたが作ったんで\nすか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの三人が、本当に全部……？)');","KWA();","NAM('$OWNER');","NAR('みんなが、顔を見合わせる。');","KWA();","NAM('$OWNER');","NAR('なぜか、誰もすぐには答えなかった。');","KWA();","EEN('label5');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
