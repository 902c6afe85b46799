local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e1_3.jpg"],"sounds":["sound/qk_02_01_09.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('びようし？\u3000よくわかんないけど、褒められ\nてるってことでいいんだよな。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃんこそ、すげえよ。突然現れた\n俺たちを、追い出しもしないでさ。');","KWA();","NAM('$OWNER');","NAR('ドライヤーの風が止まって、洗面所が急に静\nかになる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(追い出すなんて、一度も考えなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(困ることはたくさんあるけど……放ってお\nけなかったんだ)');","KWA();","STO('0');","EEN('label11');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
