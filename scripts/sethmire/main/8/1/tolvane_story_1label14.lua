local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(この公園……前に、二人でぶらんこに乗っ\nた)');","KWA();","NAM('$OWNER');","NAR('誰もいないぶらんこが、風に吹かれて、ひと\nりでに揺れていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ここにも、いない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして、もう……)');","KWA();","NAM('$OWNER');","NAR('引き返そうとしたとき、ぶらんこの下の水た\nまりで、何かが街灯の光を跳ね返した。');","KWA();","NAM('$OWNER');","NAR('泥の中から拾い上げたのは、小さなしゃぼん\n玉の容器だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんのだ……！\u3000いつも上着の\n懐に入れてた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ここに、来てたんだ)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
