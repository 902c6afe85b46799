local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('蹄の音が、激しい雨の向こうへ、あっという\n間に遠ざかっていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行っちゃった……)');","KWA();","NAM('$OWNER');","NAR('私は、門の前に立ち尽くしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これで、いいんだ。カルヴォルンさんが決\nめたことなんだから)');","KWA();","NAM('$OWNER');","NAR('手の中の扇が、雨に濡れて重くなっていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも……)');","KWA();","NAM('$OWNER');","NAR('遠くの空で、稲妻が白く光った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嫌……こんなの、嫌……。');","KWA();","NAM('$OWNER');","NAR('少し遅れて、地鳴りのような雷鳴が、町じゅ\nうに轟いた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060027()
	setupResource(a)
	startScript(b)
end
story_1100060027()
