local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('瓶を街灯にかざすと、色とりどりの粒が、星\nのようにころころと転がった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きれい……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ホワイトデーのことも、金平糖のお店も、\nきっと一生懸命調べてくれたんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こんなに素敵なもの、本当にもらっていいん\nですか？');","KWA();","NAM('$OWNER');","NAR('返事より先に、頭の上で、こほんと小さな咳\n払いがした。');","KWA();","EEN('label5');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
