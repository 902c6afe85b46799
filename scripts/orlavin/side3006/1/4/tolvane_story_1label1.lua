local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('三月十四日、ホワイトデー。目を開けると、\n窓からまぶしい光が差し込んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あれ？\u3000もう、昼……？)');","KWA();","NAM('$OWNER');","NAR('机の上には、仕上がった原稿がそろえて置い\nてある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだ。明け方に書き上げて、送ったらそ\nのまま寝ちゃったんだ)');","KWA();","EEN('label2');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
