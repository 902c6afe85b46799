local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は冊子をぱらぱらとめくった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まだ何枚もある)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ、そうだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、最近肩が凝ってませんか？');","KWA();","EEN('label4');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
